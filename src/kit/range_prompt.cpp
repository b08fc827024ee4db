/*
 * Asks for one number in a screen field until an acceptable one is typed or the user cancels, with
 * help and Esc lent to the editor meanwhile.
 */
#include "kit/range_prompt.h"

#include <cmath>

#include "platform/console.h"
#include "lang/language.h"
#include "tui/line_editors.h"
#include "tui/menus.h"
#include "tui/screen_boxes.h"

bool range_read(const RangePrompt& p, double& range) {
  pc::gotoxy(p.col, p.row);
  color_bright();
  pc::write(p.prompt);
  color_normal();
  const int col = pc::wherex(), row = pc::wherey();
  // Both flags are shared globals, and both ways out of the loop pass the lines that put them
  // back.
  const bool help_before = help_enabled, esc_before = esc_cancels;
  help_enabled = true;
  esc_cancels = true;
  cursor_on();
  bool taken = false;
  for (;;) {
    pc::gotoxy(col, row);
    const long double typed = real_read_help(p.width, p.decimals, range);
    if (edit_cancelled) break;
    // Tested as double, so a number too large for range is refused too.
    if ((typed > 0 || !p.positive_only) && std::isfinite(static_cast<double>(typed))) {
      range = static_cast<double>(typed);
      taken = true;
      break;
    }
    // The refused range the editor echoed goes before the message takes its place.
    pc::gotoxy(col, row);
    pc::clreol();
    unreadable_message_show(col + p.width, row);
  }
  cursor_off();
  help_enabled = help_before;
  esc_cancels = esc_before;
  return taken;
}
