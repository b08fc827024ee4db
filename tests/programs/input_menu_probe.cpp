// The input menu after the program's own start-up, on its own: the end-to-end tests
// type into it and read back what it left in the records, which KOVAL_TEST_RECORD names.
// KOVAL_PROBE_FLAGS may hold "polar" (roots as modulus and angle) and "rl" (the gain
// typed as the root-locus gain).
#include <string>

#include "platform/frontend/select/frontend_select.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "shell/startup.h"
#include "system/input_menu.h"
#include "test_records.h"
#include "tui/main_state.h"

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  screen_program_start();
  const std::string flags = pc::setting_or("KOVAL_PROBE_FLAGS", "");
  root_form_flag = flags.find("polar") != std::string::npos;
  gain_form_flag = flags.find("rl") == std::string::npos;
  input_menu();
  test_records::records_write();
  pc::exit_program(0);
}
