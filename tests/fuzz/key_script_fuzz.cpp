// Key scripts: any text parses into commands or names the line that is wrong.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/frontend/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const pc::headless::ScriptParse p = pc::headless::parse_script(fuzz::as_text(data, size));
  // A refused script names a line that exists, with a reason.
  if (p.error_line != 0 && (p.error_line < 0 || p.error.empty())) std::abort();
  for (const auto& c : p.commands) {
    if (c.line < 1) std::abort();
    if (c.kind == pc::headless::ScriptCommand::Kind::Wait && c.a < 0) std::abort();
  }
  return 0;
}
