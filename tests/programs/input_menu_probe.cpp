// The input menu after the program's own start-up, on its own: the end-to-end tests
// type into it and read back what it left in the records, which KOVAL_TEST_RECORD names.
// KOVAL_PROBE_FLAGS may hold "polar" (roots as modulus and angle) and "rl" (the gain
// typed as the root-locus gain).
#include <cstdio>
#include <string>

#include "platform/dos.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "shell/startup.h"
#include "system/input_menu.h"
#include "test_records.h"
#include "tui/main_state.h"
#include "tui/system_dir.h"

namespace {

// Where the file dialogs leave the directories, after the records.
void directories_print(std::FILE* f) {
  std::fprintf(f, "working_dir %s\n", pc::dos_current_dir().c_str());
  std::fprintf(f, "system_dir %s\n", system_dir.str().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  screen_program_start();
  const std::string flags = pc::setting_or("KOVAL_PROBE_FLAGS", "");
  root_form_flag = flags.find("polar") != std::string::npos;
  gain_form_flag = flags.find("rl") == std::string::npos;
  input_menu();
  test_records::records_write(directories_print);
  pc::exit_program(0);
}
