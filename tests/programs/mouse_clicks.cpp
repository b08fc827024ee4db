// Writes each left-button press and release the mouse driver reports, as
// "press|release COL ROW BUTTONS", into the file named by its argument once Esc ends
// it. The click tests click at known cells and read the list back.
#include <cstdio>

#include "platform/console.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/process.h"

namespace {

constexpr int kMaxEvents = 64;
struct Event {
  int condition, buttons, x, y;
};
volatile int g_count = 0;
Event g_events[kMaxEvents];

void on_mouse(int condition, int buttons, int x, int y) {
  if (g_count < kMaxEvents) g_events[g_count] = Event{condition, buttons, x, y};
  g_count = g_count + 1;
}

}  // namespace

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  pc::textattr = 0x1F;
  pc::clrscr();
  pc::write("Mouse clicks: click, then Esc");
  int buttons = 0;
  pc::mouse::reset(buttons);
  pc::mouse::install_handler(pc::mouse::kLeftPressed | pc::mouse::kLeftReleased, on_mouse);
  pc::mouse::show();
  while (pc::readkey() != 27) {
  }
  // A file, not the terminal: a terminal front end still owns the screen here.
  std::FILE* out = argc > 1 ? std::fopen(argv[1], "w") : nullptr;
  if (out == nullptr) pc::exit_program(1);
  for (int i = 0; i < g_count && i < kMaxEvents; ++i) {
    const Event& e = g_events[i];
    std::fprintf(out, "%s %d %d %d\n", (e.condition & pc::mouse::kLeftPressed) ? "press" : "release",
                 e.x / 8 + 1, e.y / 8 + 1, e.buttons);
  }
  std::fclose(out);
  pc::exit_program(0);
}
