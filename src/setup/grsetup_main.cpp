// grsetup: writes BGI.SEL, the graphics adapter and resolution koval plots with.
#include "platform/frontend/select/frontend_select.h"
#include "platform/process.h"
#include "setup/grsetup.h"

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  grsetup_run();
  pc::exit_program(0);
}
