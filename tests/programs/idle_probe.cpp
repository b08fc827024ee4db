// What a program costs while it waits for the user, for idle_cost.sh: "field" waits in
// a number field (a line editor with its blinking cursor), "crosshair" on a graphics
// screen with the mouse pointer shown, polling the mouse every 5 ms as a plot's free
// cross-hair does. Esc ends either.
#include <cstring>

#include "graphics_from_dist.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/gfx/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/process.h"

namespace {

constexpr int kCrosshairLookMs = 5;

void field() {
  pc::gotoxy(10, 10);
  pc::write("Gain: ");
  pc::readln(20);
}

void crosshair() {
  graphics_on_from_dist();
  pc::gfx::set_color(14);
  pc::gfx::line(0, 240, 639, 240);
  pc::mouse::show();
  while (pc::key_queue_empty()) {
    int buttons = 0, x = 0, y = 0;
    pc::mouse::state(buttons, x, y);
    pc::pump_wait(kCrosshairLookMs);
  }
}

}  // namespace

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  if (argc > 1 && std::strcmp(argv[1], "crosshair") == 0) crosshair();
  else field();
  pc::exit_program(0);
}
