#include "timeresp/time_screen.h"

#include <cmath>
#include <string>

#include "kit/analysis_screen.h"
#include "kit/range_prompt.h"
#include "kit/result_wait.h"
#include "platform/console.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "tui/main_state.h"
#include "system/quick_edit.h"
#include "timeresp/expansion.h"
#include "timeresp/expansion_note.h"
#include "timeresp/time_entries.h"
#include "timeresp/time_plot.h"
#include "tui/menus.h"
#include "tui/screen_boxes.h"

bool input_applied = false;
bool improper = false;
double time_range = 0;
uint8_t last_display = 0;
uint8_t table_row = 1;
uint8_t entry_pole_count = 0;
double cursor_time = 0;
double cursor_value = 0;
int16_t cursor_sample = 0;

namespace {

constexpr uint8_t kTimeEntry = 2;  // in the main menu
constexpr int kTimeMenu = 3;
constexpr int kContinuousEntries = 7, kDiscreteEntries = 6;
// For a discrete system entry 2 shows the text of menu entry 8 (the fractions of X(z)/z).
constexpr int kDiscreteFractionsText = 8;
// The quick editor's corner over the text displays: clear of the titles and headings.
constexpr uint8_t kQuickEditCol = 18, kQuickEditRow = 3;

int menu_entries() { return work_system.discrete ? kDiscreteEntries : kContinuousEntries; }

bool needs_expansion(int entry) { return entry != 1 && entry != 6; }

void menu_adjust() {
  if (work_system.discrete) current_menu[2] = current_menu[kDiscreteFractionsText];
}

void menu_background() {
  pc::gotoxy(1, 3);
  pc::writeln(text(TextB::time_menu_title));
  input_status_write();
}

void visit_start() {
  input_applied = improper = false;
  last_display = 0;
  table_row = 1;
  expansion_invalidate();
  time_plot_visit_start();
  entry_pole_count = current_system.pole_count;
  input_step_apply();
  input_status_write();
  properness_check();
}

// The expansion of work_system when an entry needs it and it is not made yet. A failed
// one is reported; the entry then shows what was found before the failure.
void expansion_ensure(int entry) {
  if (!needs_expansion(entry) || response_expansion_valid()) return;
  pc::gotoxy(1, 23);
  expansion_compute();
  if (!response_expansion.expansion_failed) return;
  expansion_failure_note(response_expansion);
  color_bright();
  pc::writeln(text(TextB::press_any_key));
  color_normal();
  const char ch = pc::readkey();
  last_char = static_cast<uint8_t>(ch);
  if (ch == 0) pc::readkey();
}

// After a display: the command keys, with the help over the display and the quick
// edit on F6.
void display_command_wait() { result_wait({quick_edit_place_for_text, time_system_changed}); }
// The discretization's result is not edited: it may show a system the screen has just
// adopted, whose input the quick editor would reach instead.
void discretize_command_wait() {
  result_wait({quick_edit_place_for_text, time_system_changed, false});
}

// Entries that evaluate the response: after a failed expansion they would show the
// terms found so far as if they were all of it, so they show nothing.
bool evaluates_response(int entry) { return entry == 4 || entry == 5 || entry == 7; }

void entry_run(int entry) {
  expansion_ensure(entry);
  if (response_expansion.expansion_failed && evaluates_response(entry)) return;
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
      if (time_discretize_entry()) discretize_command_wait();
      break;
    default:
      break;
  }
}

const AnalysisScreen& time_screen_descriptor() {
  static const AnalysisScreen screen{
      .main_entry = kTimeEntry,
      .menu_number = kTimeMenu,
      .menu_texts = kDiscreteFractionsText,
      .help_topic = "TIMEHLP",
      .menu_col = 19,
      .menu_row = 5,
      .entry_count = menu_entries,
      .menu_adjust = menu_adjust,
      .menu_background = menu_background,
      .start = visit_start,
      .rerun_allowed = properness_check,
      .entry_run = entry_run,
  };
  return screen;
}

}  // namespace

void time_screen_init() {
  stored_curve.reset();
  sticks = true;
  time_plot_visit_start();
  time_range = 0;
}

void expansion_invalidate() { response_expansion.expansion_done = false; }
bool response_expansion_valid() { return response_expansion.expansion_done; }

bool time_range_read(int width, int decimals) {
  return range_read({.col = 1, .row = 10, .prompt = text(TextB::time_range_prompt), .width = width,
                     .decimals = decimals},
                    time_range);
}

void quick_edit_place_for_text() {
  quick_edit_col = kQuickEditCol;
  quick_edit_row = kQuickEditRow;
}

void time_system_changed() {
  expansion_invalidate();
  input_reapply();
}

void time_screen() { analysis_screen_run(time_screen_descriptor()); }
