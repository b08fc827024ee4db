// The key loop of the analysis screens while a result is shown.
#include "graphics/gtext.h"
#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "system/quick_edit.h"
#include "system/quick_window.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kKeyLineRow = 25;

// Navigation keys every screen hands back to its caller.
bool navigation_key(uint8_t scan) {
  switch (scan) {
    case kScanAltX:
    case pc::scan::F6:
    case pc::scan::F8:
    case pc::scan::F9:
    case pc::scan::F10:
    case pc::scan::ShiftF9:
      return true;
    default:
      return false;
  }
}

// A 0 in a, b or c marks an unused place; without the test on key, a last_key of 0 would match it
// and end the wait.
bool one_of(uint8_t key, uint8_t a, uint8_t b, uint8_t c) {
  return key != 0 && (key == a || key == b || key == c);
}

// ch must already be upper case, since only the wanted letters are converted here; a 0 among them
// is an unused place.
bool char_one_of(char ch, char c1, char c2, char c3, char c4) {
  for (char c : {c1, c2, c3, c4})
    if (c != 0 && ch == pc::ascii_upper(c)) return true;
  return false;
}

void key_line_draw(uint8_t column, const FixedText<80>& text) {
  if (text.empty()) {
    key_line_standard();
  } else if (key_line_mode) {
    const WholeScreen whole;
    gtext_goto(column, kKeyLineRow);
    color_key_label();
    pc::write(text.view());
  }
}

// One key or click as the caller sees it.
void command_key_read(char c1, char c2, char c3, char c4, uint8_t k1, uint8_t k2, uint8_t k3,
                      uint8_t column, const FixedText<80>& text) {
  for (;;) {
    key_line_draw(column, text);
    ms_show();
    screen_key_wait(true, 0);
    ms_hide();
    bool taken = navigation_key(last_key);
    // Navigation keys are tested before this line because it may overwrite last_key. F4 is not one
    // of them, so a click outside the key area ends the wait by its key only for a caller that
    // passed F4 as k1, k2 or k3.
    if (!ms_in_key_area) last_key = pc::scan::F4;
    const char ch = pc::ascii_upper(static_cast<char>(last_char));
    taken = taken || one_of(last_key, k1, k2, k3) || ch == kKeyEsc || char_one_of(ch, c1, c2, c3, c4);
    if (taken) return;
  }
}

}  // namespace

void command_key_wait(char c1, char c2, char c3, char c4, uint8_t k1, uint8_t k2, uint8_t k3,
                      uint8_t column, const FixedText<80>& text, bool& changed) {
  changed = false;
  // Both flags are cleared before each read, so that a round is not judged by what the previous
  // one left. An adopted system ends the loop even when redo_wait is set, and only then does
  // changed become true.
  do {
    redo_wait = false;
    adopt_saved_system = false;
    command_key_read(c1, c2, c3, c4, k1, k2, k3, column, text);
    if (last_key == kScanAltX) exit_requested = true;
    // Where editing is not allowed, F6 opens nothing here and is left in last_key for the caller,
    // like the other navigation keys.
    if (last_key == pc::scan::F6 && edit_allowed) {
      quick_edit();
      if (adopt_saved_system) changed = true;
    }
  } while (redo_wait && !adopt_saved_system);
}
