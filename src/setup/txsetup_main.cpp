/*
 * Starts the platform, runs the text-mode set-up, then exits with code 0.
 */
#include "platform/frontend/select/frontend_select.h"
#include "platform/process.h"
#include "setup/txsetup.h"

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  txsetup_run();
  pc::exit_program(0);
}
