#include "timeresp/time_screen.h"

#include <cmath>
#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "system/quick_edit.h"
#include "timeresp/expansion.h"
#include "timeresp/time_entries.h"
#include "timeresp/time_plot.h"
#include "tui/help_pager.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/screen_boxes.h"

bool input_applied = false;
bool improper = false;
double time_range = 0;
uint8_t last_display = 0;
uint8_t table_row = 1;
bool redraw_after_edit = false;
uint8_t entry_pole_count = 0;
double cursor_time = 0;
double cursor_value = 0;
int16_t cursor_sample = 0;

namespace {

constexpr uint8_t kLeave = 11;  // the menu choice that ends the screen
constexpr int kTimeMenu = 3;
constexpr int kContinuousEntries = 7, kDiscreteEntries = 6;
// For a discrete system entry 2 shows the text of menu entry 8 (the fractions of X(z)/z).
constexpr int kDiscreteFractionsText = 8;
constexpr int kMenuCol = 19, kMenuRow = 5;
// The unreadable-entry message has this much room right of a field.
constexpr size_t kMessageRoom = 20;
// The quick editor's corner over the text displays: clear of the titles and headings.
constexpr uint8_t kQuickEditCol = 18, kQuickEditRow = 3;

int menu_entries() { return work_system.discrete ? kDiscreteEntries : kContinuousEntries; }

bool needs_expansion(int entry) { return entry != 1 && entry != 6; }

void menu_prepare() {
  menu_texts_load(kTimeMenu, kDiscreteFractionsText);
  if (work_system.discrete) current_menu[2] = current_menu[kDiscreteFractionsText];
  // Entry 7 is gone once the system became discrete (after the discretization).
  if (main_choice > menu_entries()) main_choice = 1;
}

void menu_screen_draw() {
  color_normal();
  pc::clrscr();
  edit_allowed = false;
  key_line_standard();
  pc::gotoxy(1, 3);
  pc::writeln(lang_b[53].view());
  input_status_write();
}

// The expansion of work_system when an entry needs it and it is not made yet. A failed
// one is reported; the entry then shows what was found before the failure.
void expansion_ensure(int entry) {
  if (!needs_expansion(entry) || response_expansion_valid()) return;
  pc::gotoxy(1, 23);
  expansion_compute();
  if (!response_expansion.expansion_failed) return;
  color_bright();
  pc::writeln(lang_b[10].view());
  color_normal();
  const char ch = pc::readkey();
  last_char = static_cast<uint8_t>(ch);
  if (ch == 0) pc::readkey();
}

// After a display: the command keys, with the help over the display and the quick
// edit on F6.
void display_command_wait() {
  edit_allowed = true;
  quick_edit_place_for_text();
  for (;;) {
    const SystemRecord work_before = work_system;
    bool changed = false;
    command_key_wait(0, 0, 0, 0, pc::scan::F1, 0, 0, 1, FixedText<80>(), changed);
    after_quick_edit(changed, work_before);
    if (changed || last_key != pc::scan::F1) return;
    help_show();
  }
}

void entry_run(int entry) {
  expansion_ensure(entry);
  switch (entry) {
    case 1:
      input_signal_entry();
      break;
    case 2:
      partial_fractions_show();
      display_command_wait();
      break;
    case 3:
      time_formula_show();
      display_command_wait();
      break;
    case 4:
      time_table();
      break;
    case 5:
      time_plot();
      break;
    case 6:
      time_plot_options();
      break;
    case 7:
      if (time_discretize_entry()) display_command_wait();
      break;
    default:
      break;
  }
}

}  // namespace

void time_screen_init() {
  stored_curve.reset();
  sticks = true;
  time_plot_visit_start();
  time_range = 0;
}

void screen_title_write(int col, int row, std::string_view title) {
  color_normal();
  pc::clrscr();
  pc::gotoxy(col, row);
  color_bright();
  pc::write(title);
  color_normal();
}

void expansion_invalidate() { response_expansion.expansion_done = false; }
bool response_expansion_valid() { return response_expansion.expansion_done; }

bool time_range_read(int width, int decimals) {
  pc::gotoxy(1, 10);
  color_bright();
  pc::write(lang_b[59].view());
  color_normal();
  const int col = pc::wherex(), row = pc::wherey();
  const bool help_before = help_enabled, esc_before = esc_cancels;
  help_enabled = true;
  // Esc at the prompt goes back to the menu.
  esc_cancels = true;
  cursor_on();
  bool taken = false;
  for (;;) {
    pc::gotoxy(col, row);
    const long double range = real_read_help(width, decimals, time_range);
    if (edit_cancelled) break;
    // A range of zero or below has no plot or table; it is asked again.
    if (range > 0 && std::isfinite(static_cast<double>(range))) {
      time_range = static_cast<double>(range);
      taken = true;
      break;
    }
    pc::gotoxy(col + width, row);
    pc::write(unreadable_message.view().substr(0, kMessageRoom));
  }
  cursor_off();
  help_enabled = help_before;
  esc_cancels = esc_before;
  return taken;
}

void quick_edit_place_for_text() {
  quick_edit_col = kQuickEditCol;
  quick_edit_row = kQuickEditRow;
}

void after_quick_edit(bool changed, const SystemRecord& work_before) {
  if (!changed) {
    work_system = work_before;
    return;
  }
  expansion_invalidate();
  input_reapply();
}

void time_screen() {
  const FixedText<8> saved_topic = help_topic;
  const uint8_t saved_section = help_section, saved_menu_count = menu_count;
  label_f10 = lang_a[26].view();
  label_f8 = lang_a[27].view();
  color_normal();
  pc::clrscr();
  input_applied = improper = redraw_after_edit = false;
  last_display = 0;
  table_row = 1;
  direct_entry = adopt_saved_system = false;
  expansion_invalidate();
  time_plot_visit_start();
  entry_pole_count = current_system.pole_count;
  main_choice = 1;
  input_step_apply();
  input_status_write();
  properness_check();
  help_forget();
  help_topic = "TIMEHLP";

  bool left_with_esc = false, after_help = false;
  while (main_choice != kLeave) {
    // A navigation key or an accepted quick edit carries out main_choice at once.
    const bool direct = direct_entry || adopt_saved_system;
    redraw_after_edit = adopt_saved_system;
    direct_entry = adopt_saved_system = false;
    menu_prepare();
    if (!direct) {
      if (!after_help) menu_screen_draw();
      after_help = false;
      help_section = 0;
      menu_col = kMenuCol;
      menu_row = kMenuRow;
      menu_count = static_cast<uint8_t>(menu_entries());
      last_key = 0;
      menu_run(main_choice, menu_entries());
      if (last_key == pc::alt_letter_scan('X')) exit_requested = true;
      if (main_choice == kLeave) {
        left_with_esc = menu_escaped;
        break;
      }
      if (last_key == pc::scan::F1) {
        help_show();
        after_help = true;
        continue;
      }
    } else if (redraw_after_edit && !properness_check()) {
      break;
    }
    menu_count = static_cast<uint8_t>(menu_entries());
    entry_run(main_choice);
    // Alt+X at any prompt of an entry leaves the program.
    if (exit_requested) main_choice = kLeave;
  }

  help_forget();
  help_topic = saved_topic;
  help_section = saved_section;
  help_requested = false;
  edit_allowed = false;
  menu_count = saved_menu_count;
  redraw_after_edit = false;
  color_normal();
  if (left_with_esc) main_choice = 2;
}
