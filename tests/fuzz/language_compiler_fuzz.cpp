// The language compiler: any source text gives a whole language file, or errors that
// each name the file and a line of it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "lang/language.h"
#include "lang/language_compiler.h"
#include "lang/language_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source = fuzz::as_text(data, size);
  const int lines = static_cast<int>(std::count(source.begin(), source.end(), '\n')) + 1;
  for (const LanguageCompleteness c : {LanguageCompleteness::complete, LanguageCompleteness::partial}) {
    const LanguageCompilation out = compile_language(source, "fuzz.lng", c);
    for (const LanguageDiagnostic& e : out.errors) {
      if (e.file != "fuzz.lng" || e.line < 0 || e.line > lines || e.message.empty()) std::abort();
    }
    if (out.ok()) {
      if (out.bytes.size() != language_layout::kFileSize) std::abort();
      language_distribute(out.bytes);
    }
  }
  return 0;
}
