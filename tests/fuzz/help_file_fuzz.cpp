// Help files: any file in a topic's place loads into the pager, which pages through it
// with the keys the input asks for and ends on Esc.
#include <cstdint>

#include "fuzz_support.h"
#include "lang/language.h"
#include "platform/main_dir.h"
#include "tui/help_pager.h"

namespace {

// The first byte: the section to open (low 3 bits: how many paging keys follow, taken
// from the next bytes). The rest is the file.
constexpr const char* kPagingKeys[] = {"Up", "Down", "PgUp", "PgDn"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzz::text_screen_start();
  fuzz::AnsweringFrontEnd& fe = fuzz::answering_front_end();
  const uint8_t head = data[0];
  size_t at = 1;
  for (int k = 0; k < (head & 7) && at < size; ++k, ++at)
    fe.plan(*pc::key_by_name(kPagingKeys[data[at] & 3]));
  fuzz::write_file("FUZZHLP.ENG", data + at, size - at);
  program_dir.clear();
  language_code = 2;
  help_init();
  help_topic = "FUZZHLP";
  help_section = head >> 3;
  fuzz::run_guarded([] {
    help_show();
    help_forget();
  });
  return 0;
}
