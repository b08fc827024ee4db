/*
 * Draws a button and blocks until Enter arrives, from the keyboard or from a clicked zone that
 * stands for it.
 */
#include "platform/console.h"
#include "tui/key_input.h"
#include "tui/mouse_zones.h"

void wait_enter() {
  ms_show();
  for (;;) {
    key_or_click_wait();
    if (ms_event) {
      ms_event = false;
      ZoneKey zone;
      if (click_zone_hit(zone) && zone.ascii == kKeyEnter) break;
      // Any other click is dropped.
      continue;
    }
    if (key_read().is_char(kKeyEnter)) break;
  }
  ms_hide();
}

void ok_button(int col, int row) {
  pc::output_goto(col, row);
  pc::write(" OK ");
  click_zone_set(10, col, row, 4, ZoneKey{kKeyEnter, 28});
  pc::output_goto(col + 3, row);
  wait_enter();
}
