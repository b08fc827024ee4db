/*
 * Stands in for an analysis: draws the menu entry's title and a notice, then loops on
 * screen_key_wait until a leaving key arrives. That key stays in last_key and last_char on return,
 * so the caller can still act on it.
 */
#include "shell/unavailable_screen.h"

#include <string_view>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace {

// No language text says this, so the three languages have it here.
std::string_view notice() {
  switch (language_code) {
    case 1: return "Deze analyse is in deze versie van KOVAL nog niet beschikbaar.";
    // \x81 is ü in DOS code page 437, a single byte, so centred counts it as one column.
    case 3: return "Diese Analyse ist in dieser Version von KOVAL noch nicht verf\x81gbar.";
    default: return "This analysis is not available in this version of KOVAL yet.";
  }
}

void centred(int row, std::string_view text) {
  // The 60-character English notice starts at column 40 - 30 = 10.
  pc::gotoxy(40 - static_cast<int>(text.size()) / 2, row);
  pc::write(text);
}

bool leaves(uint8_t key, uint8_t ch) {
  using namespace pc::scan;
  return ch == kKeyEsc || key == F9 || key == ShiftF9 || key == F10 || key == kScanAltX;
}

}  // namespace

void unavailable_screen() {
  direct_entry = false;
  adopt_saved_system = false;
  analysis_failed = true;
  const int entry = main_choice;
  bool drawn = false;
  for (;;) {
    if (!drawn) {
      pc::window(1, 1, 80, 25);
      color_bright();
      pc::clrscr();
      color_title();
      centred(1, language_menu_text(1, entry));
      color_normal();
      centred(12, notice());
      key_line_standard();
      drawn = true;
    }
    if (key_line_mode) ms_show();
    screen_key_wait(true, 0);
    if (key_line_mode) ms_hide();
    if (last_key == pc::scan::F1) {
      help_topic = "MAINHLP";
      help_section = 0;
      help_show();
      help_forget();
      last_key = 0;
      continue;
    }
    // Only F8 forces a repaint; other keys that do not leave go back to the wait without one.
    if (last_key == pc::scan::F8) drawn = false;
    if (leaves(last_key, last_char)) break;
  }
  // Alt+X ends the loop like the other leaving keys but also asks the program to end.
  if (last_key == kScanAltX) exit_requested = true;
}
