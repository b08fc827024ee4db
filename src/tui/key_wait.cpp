#include <string>

#include "platform/console.h"
#include "platform/graphics_console.h"
#include "platform/keyboard.h"
#include "tui/key_input.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"

// The screen key wait that ends every analysis screen, and the small text entries.

namespace {

constexpr int kTextEntryBlanks = 20;
constexpr int kLastColumn = 80;

bool printable(uint8_t ch) { return ch >= 32; }

// Erases the character left of the cursor on the text screen and on the graphics
// console alike.
void backspace_echo() { pc::write("\b \b"); }

// Whether the cursor stands on the last column of the window, where one more
// character would wrap the line (and scroll a one-line window).
bool at_window_edge() {
  const pc::WindowRect w = pc::current_window();
  return pc::output_col() >= (w.x2 - w.x1 + 1 < kLastColumn ? w.x2 - w.x1 + 1 : kLastColumn);
}

// The text typed after the first key: Backspace takes back, Enter ends, Esc cancels
// (when allowed); extended keys do nothing.
bool line_read(FixedText<80>& text, std::string& s, int max_length, bool esc_cancels) {
  for (;;) {
    const KeyPress k = key_read();
    if (k.extended()) continue;
    if (k.is_char(kKeyEnter)) break;
    if (k.is_char(kKeyEsc) && esc_cancels) return false;
    if (k.is_char(kKeyBackspace)) {
      if (!s.empty()) {
        s.pop_back();
        backspace_echo();
      }
    } else if (printable(k.ch) && static_cast<int>(s.size()) < max_length && !at_window_edge()) {
      s += static_cast<char>(k.ch);
      pc::write(static_cast<char>(k.ch));
    }
  }
  text = s;
  return true;
}

}  // namespace

void screen_key_wait(bool single_key, int max_length) {
  using namespace pc::scan;
  last_key = 0;
  last_char = kNoChar;
  grid_hit = false;
  uint8_t scan = 0;
  bool zone_or_grid = false;
  for (;;) {
    key_or_click_wait(true);
    if (ms_event || (ms_moved && !ms_in_key_area)) {
      ZoneKey zone;
      if (ms_event && ms_right) {
        last_char = kKeyEsc;
        ms_in_key_area = true;
      } else if (ms_event && ms_left) {
        ms_in_key_area = ms_row >= pc::key_area_text_row;
        if (click_zone_hit(zone)) {
          last_char = zone.ascii;
          scan = zone.scan;
          zone_or_grid = true;
        } else if (grid_enabled) {
          grid_click(grid_hit_column, grid_hit_row, grid_hit);
          zone_or_grid = grid_hit;
        }
      }
      typed_text.clear();
      if (!zone_or_grid) ms_event = false;
      if (grid_hit && zone_or_grid) {
        ms_event = false;
        return;
      }
      if (last_char == kNoChar) {
        if (ms_in_key_area) continue;  // a click on nothing in the key line: wait again
        return;                        // the caller reads ms_col and ms_row
      }
    } else {
      const KeyPress k = key_read();
      last_char = single_key ? upcase(k.ch) : k.ch;
      scan = k.scan;
      // A key is no mouse event above the key line, whatever the last click was.
      ms_in_key_area = true;
      typed_text.clear();
    }
    break;
  }

  if (last_char == 0) {
    last_key = scan;
    last_char = kNoChar;
    if (last_key == F10) {
      main_choice = kChoiceMenuClosed;
      direct_entry = false;
    } else if (last_key == F9) {
      main_choice = static_cast<uint8_t>(main_choice >= menu_count ? 1 : main_choice + 1);
      direct_entry = true;
    } else if (last_key == ShiftF9) {
      main_choice = static_cast<uint8_t>(main_choice <= 1 ? menu_count : main_choice - 1);
      direct_entry = true;
    } else if (last_key == kScanAltX) {
      main_choice = kChoiceMenuClosed;
    }
  } else if (last_char == kKeyEsc) {
    direct_entry = false;
  } else if (!single_key) {
    std::string s;
    if (last_char != kKeyEnter) {
      if (last_char != kKeyBackspace && printable(last_char) && max_length > 0) {
        s += static_cast<char>(last_char);
        pc::write(static_cast<char>(last_char));
      }
      line_read(typed_text, s, max_length, false);
    }
    // An entry of Enter alone stands for zero.
    if (s.empty()) typed_text = "0.0";
  }
  ms_event = false;
}

FixedText<80> caption_entry() {
  std::string s;
  for (;;) {
    const KeyPress k = key_read();
    if (k.extended()) continue;
    if (k.is_char(kKeyEnter)) break;
    if (k.is_char(kKeyBackspace)) {
      if (s.empty()) continue;
      s.pop_back();
      // The graphics console erases a character by itself.
      if (gconsole_backspace) pc::write('\b');
      else backspace_echo();
    } else if (printable(k.ch) && s.size() < 80 && pc::output_col() < kLastColumn) {
      s += static_cast<char>(k.ch);
      pc::write(static_cast<char>(k.ch));
    }
  }
  return FixedText<80>(s);
}

void text_entry_from(uint8_t first_key, FixedText<80>& text) {
  text.clear();
  if (first_key == kKeyEsc) {
    menu_escaped = true;
    return;
  }
  if (first_key == kKeyEnter) return;
  const int x = pc::output_col(), y = pc::output_row();
  pc::write(std::string(kTextEntryBlanks, ' '));
  pc::output_goto(x, y);
  std::string s;
  if (first_key == kKeyBackspace) {
    // nothing to take back yet
  } else if (printable(first_key)) {
    s += static_cast<char>(first_key);
    pc::write(static_cast<char>(first_key));
  }
  if (!line_read(text, s, 80, true)) {
    menu_escaped = true;
    text.clear();
  }
}

void text_entry(FixedText<80>& text) {
  KeyPress k = key_read();
  while (k.extended()) k = key_read();
  text_entry_from(k.ch, text);
}

void text_or_key_entry(FixedText<80>& text, uint8_t& key) {
  // The answer reflects this entry only, not an Esc of some earlier menu.
  menu_escaped = false;
  const KeyPress k = key_read();
  if (k.extended()) {
    key = k.scan;
    return;
  }
  if (k.is_char(kKeyEsc)) {
    text.clear();
    key = kKeyEsc;
    return;
  }
  text_entry_from(k.ch, text);
  if (menu_escaped || text.view().find(static_cast<char>(kKeyEsc)) != std::string_view::npos) {
    key = kKeyEsc;
    text.clear();
  } else {
    key = kNoChar;
  }
}
