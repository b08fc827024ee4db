// Opens one main-menu entry (an analysis screen) on a system given in the environment,
// after the same start-up the program makes, and writes the records when the screen
// returns, so that the end-to-end tests can check both the screens and the result.
//   KOVAL_TEST_ENTRY   the main-menu entry, 1..9 (2: the time response)
//   KOVAL_TEST_SYSTEM  the system (tests/programs/test_records.h), e.g. "s K=1 p=-1"
//   KOVAL_TEST_RECORD  where the records are written (none: not written)
#include <cstdlib>
#include <string>

#include "platform/frontend/select/frontend_select.h"
#include "platform/process.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "test_records.h"

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  screen_program_start();
  const char* entry = std::getenv("KOVAL_TEST_ENTRY");
  const int choice = entry ? std::atoi(entry) : 0;
  if (choice < 1 || choice > 9) pc::fatal_stop("screen_driver: KOVAL_TEST_ENTRY: 1..9", 2);
  const char* description = std::getenv("KOVAL_TEST_SYSTEM");
  if (!description) test_records::bad_description("KOVAL_TEST_SYSTEM not set");
  current_system = test_records::system_described(description);
  main_choice = static_cast<uint8_t>(choice);
  main_entries_run();
  test_records::records_write();
  pc::exit_program(0);
}
