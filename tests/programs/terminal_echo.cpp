// Draws a coloured box with code-page characters, then names every keystroke (ASCII
// and scan code) and the mouse's last cell until Alt+X. The terminal smoke test runs
// it in a real terminal and reads the screen back.
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/screen.h"

namespace {

constexpr int kFirstKeyRow = 12, kKeyRows = 10, kMouseRow = 23;

volatile bool g_mouse_event = false;
volatile int g_mouse_x = 0, g_mouse_y = 0, g_mouse_buttons = 0;

void on_mouse(int, int buttons, int x, int y) {
  g_mouse_x = x;
  g_mouse_y = y;
  g_mouse_buttons = buttons;
  g_mouse_event = true;
}

void put(int col, int row, const std::string& cp437, uint8_t attr) {
  for (size_t i = 0; i < cp437.size(); ++i)
    pc::cell_put(col + static_cast<int>(i), row, pc::Cell{static_cast<uint8_t>(cp437[i]), attr});
}

void draw_box() {
  const int c1 = 5, r1 = 2, c2 = 40, r2 = 8;
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) {
      uint8_t ch = ' ';
      if (r == r1 || r == r2) ch = 205;
      if (c == c1 || c == c2) ch = 186;
      if (r == r1 && c == c1) ch = 201;
      if (r == r1 && c == c2) ch = 187;
      if (r == r2 && c == c1) ch = 200;
      if (r == r2 && c == c2) ch = 188;
      pc::cell_put(c, r, pc::Cell{ch, 0x1F});
    }
  put(7, 3, "Terminal echo", 0x1E);
  put(7, 4, std::string("\x01\x7f\xe1\xe3\xb0\xb1\xb2\xdb\xc4\xb3", 10), 0x1F);
  put(7, 5, "Alt+X ends", 0x4E);   // yellow on red
  put(7, 6, "bright bg", 0xF0);    // black on bright white background
  // A shadow as the program's boxes have it: dark grey on black.
  for (int r = r1 + 1; r <= r2 + 1; ++r) pc::cell_put(c2 + 1, r, pc::Cell{pc::cell_at(c2 + 1, r).ch, 0x08});
}

}  // namespace

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  pc::textattr = 0x07;
  pc::clrscr();
  draw_box();
  int buttons = 0;
  pc::mouse::reset(buttons);
  pc::mouse::install_handler(0x1F, on_mouse);
  pc::mouse::show();
  int count = 0, mouse_events = 0;
  for (;;) {
    // Waits as the program's screens do: asking for a key or a mouse event in a loop.
    while (!pc::bios_key_waiting() && !g_mouse_event) {
    }
    if (g_mouse_event) {
      g_mouse_event = false;
      ++mouse_events;
      char line[81];
      std::snprintf(line, sizeof line, "mouse col %d row %d buttons %d events %d", g_mouse_x / 8 + 1,
                    g_mouse_y / 8 + 1, g_mouse_buttons, mouse_events);
      put(1, kMouseRow, std::string(line) + std::string(80 - std::string(line).size(), ' '), 0x07);
    }
    if (!pc::bios_key_waiting()) continue;
    const pc::KeyStroke k = pc::bios_read_key();
    ++count;
    char line[81];
    std::snprintf(line, sizeof line, "key %d ascii %d scan %d", count, k.ascii, k.scan);
    const int row = kFirstKeyRow + (count - 1) % kKeyRows;
    put(1, row, std::string(line) + std::string(40 - std::string(line).size(), ' '), 0x07);
    pc::bios_set_cursor_position(0, row - 1, 39);
    if (k == pc::KeyStroke{0, pc::alt_letter_scan('X')}) break;
  }
  pc::exit_program(0);
}
