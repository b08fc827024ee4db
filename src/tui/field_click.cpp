// The number and answer editors with the mouse: a click on a key-line item acts as its
// key, a click on the field takes the default, a typed key starts the keyboard editor.
#include "platform/console.h"
#include "platform/keyboard.h"
#include "tui/main_state.h"
#include "tui/key_input.h"
#include "tui/line_editors.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/number_output.h"

namespace {


struct ClickEnd {
  bool by_key = false;    // a key is waiting for the keyboard editor
  bool zone_hit = false;  // a click zone was hit; its key below
  ZoneKey key;
};

bool is_esc(ZoneKey k) { return k.ascii == kKeyEsc || (k.ascii == 0 && k.scan == pc::scan::Esc); }
bool is_enter(ZoneKey k) { return k.ascii == 13 || (k.ascii == 0 && k.scan == pc::scan::Enter); }

// True when the last left click was on the cell of the text cursor (col, row).
bool click_on_cell(int col, int row) {
  const pc::WindowRect w = pc::current_window();
  return ms_left && ms_col == w.x1 + col - 1 && ms_row == w.y1 + row - 1;
}

ClickEnd click_wait(int& col, int& row, bool& on_field, bool enter_ends) {
  col = pc::wherex();
  row = pc::wherey();
  on_field = false;
  ClickEnd end;
  ms_show();
  for (;;) {
    key_or_click_wait();
    if (pc::keypressed()) {
      end.by_key = true;
      break;
    }
    ms_event = false;
    bool esc = ms_right;
    if (!esc && click_zone_hit(end.key)) {
      end.zone_hit = true;
      if (is_esc(end.key)) {
        esc = true;
      } else if (is_enter(end.key)) {
        if (enter_ends) on_field = true;
      } else if (end.key.ascii == 0) {
        last_key = end.key.scan;
        if (last_key == pc::scan::F1 && help_enabled) editor_help_pressed = true;
        if (last_key == kScanAltX) {
          exit_requested = true;
          edit_cancelled = true;
        }
      }
    } else if (!esc && click_on_cell(col, row)) {
      on_field = true;
    }
    if (esc && esc_cancels) edit_cancelled = true;
    if (end.zone_hit || on_field || esc) break;
  }
  ms_hide();
  pc::gotoxy(col, row);
  return end;
}

// Runs a keyboard editor after a key, or answers a click, until one of them gives a
// result; help in between returns to the same field.
template <typename Read, typename Answer>
auto read_with_clicks(bool enter_ends, Read read, Answer answer) {
  for (;;) {
    edit_cancelled = false;
    editor_help_pressed = false;
    int col = 0, row = 0;
    bool on_field = false;
    const ClickEnd end = click_wait(col, row, on_field, enter_ends);
    if (end.by_key) {
      auto value = read();
      if (!editor_help_pressed) return value;
    } else if (!editor_help_pressed) {
      bool done = false;
      auto value = answer(end, on_field, col, row, done);
      if (done || edit_cancelled) return value;
      continue;
    }
    help_at_field(col, row);
  }
}

}  // namespace

void field_click_wait(int& col, int& row, bool& on_field, bool enter_ends) {
  click_wait(col, row, on_field, enter_ends);
}

long double real_read_mouse(int width, int decimals, double default_value) {
  return read_with_clicks(
      true, [&] { return real_read(width, decimals, default_value); },
      [&](const ClickEnd&, bool on_field, int col, int row, bool& done) -> long double {
        if (!on_field || default_value == 0) return 0;
        pc::gotoxy(col, row);
        pc::clreol();
        real_write(default_value, width, decimals, true);
        done = true;
        return default_value;
      });
}

long integer_read_mouse() {
  return read_with_clicks(
      true, [] { return integer_read(); },
      [](const ClickEnd&, bool, int, int, bool&) -> long { return 0; });
}

bool yes_no_read_mouse(bool enter_means_no) {
  return read_with_clicks(
      false, [&] { return yes_no_read(enter_means_no); },
      [](const ClickEnd& end, bool, int, int, bool& done) {
        done = end.zone_hit && !is_esc(end.key);
        return !(end.zone_hit && (end.key.ascii == 'N' || end.key.ascii == 'n'));
      });
}

bool choice_read_mouse(const char* text) {
  return yes_no_read_mouse(choice_enter_means_no(text));
}
