// Writes each left-button press and release the mouse driver reports, as
// "press|release COL ROW BUTTONS", into the file named by its argument once Esc ends
// it. The click tests click at known cells and read the list back. With a second
// argument "poll" it learns of the button the way a plot's cross-hair does, by looking
// at the driver's state every 5 ms, and writes "down|up COL ROW" for each change seen.
#include <cstdio>
#include <cstring>

#include "platform/console.h"
#include "platform/frontend.h"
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

constexpr int kPollMs = 5;

// Until Esc: the left button's changes as a loop that looks every 5 ms sees them.
void poll_until_esc() {
  int was = 0;
  while (!pc::keypressed() || pc::readkey() != 27) {
    int buttons = 0, x = 0, y = 0;
    pc::mouse::state(buttons, x, y);
    if ((buttons & pc::mouse::kLeftButton) != was) {
      was = buttons & pc::mouse::kLeftButton;
      on_mouse(was ? pc::mouse::kLeftPressed : pc::mouse::kLeftReleased, buttons, x, y);
    }
    pc::pump_wait(kPollMs);
  }
}

}  // namespace

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  pc::textattr = 0x1F;
  pc::clrscr();
  pc::write("Mouse clicks: click, then Esc");
  int buttons = 0;
  pc::mouse::reset(buttons);
  pc::mouse::show();
  const bool poll = argc > 2 && std::strcmp(argv[2], "poll") == 0;
  if (poll) {
    poll_until_esc();
  } else {
    pc::mouse::install_handler(pc::mouse::kLeftPressed | pc::mouse::kLeftReleased, on_mouse);
    while (pc::readkey() != 27) {
    }
  }
  // A file, not the terminal: a terminal front end still owns the screen here.
  std::FILE* out = argc > 1 ? std::fopen(argv[1], "w") : nullptr;
  if (out == nullptr) pc::exit_program(1);
  for (int i = 0; i < g_count && i < kMaxEvents; ++i) {
    const Event& e = g_events[i];
    const bool pressed = e.condition & pc::mouse::kLeftPressed;
    if (poll)
      std::fprintf(out, "%s %d %d\n", pressed ? "down" : "up", e.x / 8 + 1, e.y / 8 + 1);
    else
      std::fprintf(out, "%s %d %d %d\n", pressed ? "press" : "release", e.x / 8 + 1, e.y / 8 + 1,
                   e.buttons);
  }
  std::fclose(out);
  pc::exit_program(0);
}
