// Loads the language file the way koval does at start-up and prints what it got, so the
// end-to-end tests can see which file each rule chose. LANGUAGE_PROBE_DIR gives the
// program directory prefix (empty: the current directory). With KOVAL_FRONTEND set the
// virtual PC is started first, as in the real program.
#include <cstdio>
#include <cstdlib>

#include "lang/language.h"
#include "platform/cp437.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  if (std::getenv("KOVAL_FRONTEND")) {
    pc::platform_start(argc, argv);
  } else {
    pc::set_arguments(argc, argv);
  }
  const char* dir = std::getenv("LANGUAGE_PROBE_DIR");
  language_load(dir ? dir : "");
  std::printf("code %d\n", language_code);
  std::printf("M1.1 %s\n", pc::cp437_to_utf8(language_menu_text(1, 1)).c_str());
  std::printf("date [%s]\n", pc::cp437_to_utf8(date_text.view()).c_str());
  pc::exit_program(0);
}
