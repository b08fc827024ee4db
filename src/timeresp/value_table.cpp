// Entry 4 of the time-response screen: a table of the response over a range typed by
// the user, and a column beside it for the times the user asks for one by one.
#include <cmath>
#include <string>

#include "kit/analysis_screen.h"
#include "kit/result_wait.h"
#include "kit/screen_title.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pascal_format.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "tui/main_state.h"
#include "platform/text_cat.h"
#include "system/system_record.h"
#include "timeresp/expansion.h"
#include "timeresp/time_entries.h"
#include "timeresp/time_samples.h"
#include "timeresp/time_screen.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/number_output.h"
#include "tui/number_text.h"
#include "tui/screen_boxes.h"

namespace {

// The query column: its rows scroll within rows 3 to 23 from column 32.
constexpr int kQueryColumn = 32, kQueryTop = 3, kQueryBottom = 23;
constexpr int kQueryRows = kQueryBottom - kQueryTop + 1;
// The typed time: up to 7 characters at column 23 of row 24. Keys past the seventh are
// not taken, so what is evaluated is what the line shows.
constexpr int kQueryInputColumn = 23, kQueryRow = 24, kQueryLength = 7;

constexpr int kValueWidth = 8, kValueDecimals = 3;

// The value field: a response beyond the largest real (an unstable system late enough)
// is said in words, not as INF.
std::string value_text(double x) {
  if (std::isfinite(x)) return real_write_text(x, kValueWidth, kValueDecimals, true);
  std::string_view word = text(TextA::value_overflow).substr(0, kValueWidth);
  return cat(std::string(kValueWidth - word.size(), ' '), word);
}

// One row of the table: k (discrete), the time and the value.
std::string row_text(double t, int16_t k) {
  const ResponseExpansion& ex = response_expansion;
  if (ex.discrete) {
    return cat(pc::format_integer(k, 2), " ", fixed_text(t, 8, 3), "   ",
               value_text(response_at_sample(ex, k)));
  }
  return cat(fixed_text(t, 8, 3), "   ", value_text(response_at_time(ex, t)));
}

void heading_write(int col) {
  pc::gotoxy(col, 1);
  color_bright();
  if (response_expansion.discrete) pc::write("n  ");
  pc::write(text(TextA::table_heading));
  color_normal();
}

void table_write() {
  const ResponseExpansion& ex = response_expansion;
  if (ex.discrete) {
    discrete_prepare(response_expansion, time_range);
    int16_t k[kTableRows];
    const int n = table_samples(ex.last_sample, ex.sample_time, time_range, k);
    for (int r = 0; r < n; ++r) {
      cursor_time = k[r] * ex.sample_time;
      pc::gotoxy(2, r + 3);
      pc::write(row_text(cursor_time, k[r]));
    }
    return;
  }
  const long double dt = static_cast<long double>(time_range) / (kTableRows - 1);
  for (int r = 0; r < kTableRows; ++r) {
    pc::gotoxy(2, r + 3);
    pc::write(row_text(static_cast<double>(r * dt), 0));
  }
}

// The row for a typed time in the query column, which scrolls once it is full.
void query_row_write(double t) {
  const ResponseExpansion& ex = response_expansion;
  int16_t k = 0;
  if (ex.discrete) {
    k = sample_of_time(t, ex.sample_time);
    t = k * ex.sample_time;
  }
  pc::window(kQueryColumn, kQueryTop, 80, kQueryBottom);
  if (table_row > kQueryRows) {
    pc::gotoxy(1, kQueryRows);
    pc::write('\n');
    table_row = kQueryRows;
  }
  pc::gotoxy(1, table_row);
  pc::write(row_text(t, k));
  pc::window(1, 1, 80, 25);
  ++table_row;
}

bool command_key(uint8_t key) {
  return key == pc::scan::F8 || key == pc::scan::F9 || key == pc::scan::ShiftF9 ||
         key == pc::scan::F10 || key == kScanAltX;
}

// Reads times until a command key; F1 shows the help over the table, F6 edits the
// system (the screen then draws the table again for the new one).
void query_loop() {
  for (;;) {
    if (ms_present) {
      pc::gotoxy(2, kQueryRow);
      color_bright();
      pc::write(text(TextA::table_time_prompt));
      color_normal();
    }
    pc::gotoxy(kQueryInputColumn, kQueryRow);
    screen_key_wait(false, kQueryLength);
    if (last_key == pc::scan::F1) {
      help_show();
      continue;
    }
    if (last_key == pc::scan::F6) {
      if (!edit_allowed) continue;
      if (result_quick_edit(time_system_changed)) return;
      continue;
    }
    if (command_key(last_key) || last_char == kKeyEsc) {
      if (last_key == kScanAltX) exit_requested = true;
      return;
    }
    if (last_key != 0 || last_char == kNoChar) continue;  // other keys, clicks on the table

    long double t = 0;
    if (!decimal_text_value(typed_text.view(), t)) {
      pc::gotoxy(40, kQueryRow);
      color_bright();
      pc::write(text(TextB::not_a_number));
      color_normal();
      pc::gotoxy(kQueryInputColumn, kQueryRow);
      pc::write(std::string(17, ' '));
      continue;
    }
    pc::gotoxy(kQueryInputColumn, kQueryRow);
    pc::clreol();
    query_row_write(static_cast<double>(t));
  }
}

}  // namespace

void time_table() {
  help_section = 4;
  screen_title_write(20, 1, text(TextB::table_title));
  if (!(redraw_after_edit && last_display == 4) && !time_range_read(8, 3)) return;
  last_display = 4;
  edit_allowed = true;
  quick_edit_place_for_text();
  pc::clrscr();
  heading_write(3);
  table_write();
  heading_write(kQueryColumn + 1);
  table_row = 1;
  query_loop();
}
