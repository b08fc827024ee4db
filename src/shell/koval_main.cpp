/*
 * Starts the platform, then hands control to koval_run.
 */
#include "platform/frontend/select/frontend_select.h"
#include "shell/main_loop.h"

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  koval_run(argc, argv);
  return 0;
}
