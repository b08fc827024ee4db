// A small program on the virtual PC alone: draws into a window, echoes a typed line
// and names each key pressed until Esc. The end-to-end tests drive it by script.
#include <string>

#include "platform/console.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/keyboard.h"
#include "platform/pascal_format.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  pc::textattr = 0x1E;  // yellow on blue
  pc::clrscr();
  pc::write("Console demo");
  pc::window(10, 5, 30, 8);
  pc::textattr = 0x70;
  pc::clrscr();
  pc::write("Name: ");
  std::string name = pc::readln(10);
  pc::write("Hello " + name + "!");
  pc::window(1, 1, 80, 25);
  pc::textattr = 0x1E;
  int row = 12;
  for (;;) {
    pc::gotoxy(1, row);
    char c = pc::readkey();
    if (c == 27) break;
    std::string line;
    if (c == 0) {
      int s = static_cast<unsigned char>(pc::readkey());
      line = "scan " + std::to_string(s);
    } else {
      line = "char " + std::to_string(static_cast<unsigned char>(c));
    }
    pc::write(line);
    pc::clreol();
    if (++row > 20) row = 12;
  }
  pc::exit_program(0);
}
