#include "tui/key_input.h"

#include "platform/console.h"
#include "platform/frontend.h"
#include "tui/mouse_zones.h"

KeyPress key_read() {
  KeyPress k;
  k.ch = static_cast<uint8_t>(pc::readkey());
  if (k.ch == 0) k.scan = static_cast<uint8_t>(pc::readkey());
  return k;
}

void key_or_click_wait(bool moves_count) {
  // The handler writes ms_event and ms_moved while the front end delivers input, so
  // each pass gives it one chance and then sleeps until something arrives.
  while (!pc::keypressed() && !ms_event && !(moves_count && ms_moved && !ms_in_key_area))
    pc::pump_wait(-1);
}

void key_or_click_take() {
  ms_show();
  key_or_click_wait();
  if (pc::keypressed() && pc::readkey() == 0) pc::readkey();
  ms_event = false;
  ms_hide();
}

uint8_t upcase(uint8_t ch) { return ch >= 'a' && ch <= 'z' ? static_cast<uint8_t>(ch - 32) : ch; }
