#include "kit/analysis_screen.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "tui/main_state.h"
#include "platform/fixed_text.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/menus.h"
#include "tui/navigation.h"
#include "tui/screen_boxes.h"

bool redraw_after_edit = false;

namespace {

int entries(const AnalysisScreen& s) { return s.entry_count(); }

void menu_prepare(const AnalysisScreen& s) {
  menu_texts_load(s.menu_number, s.menu_texts);
  if (s.menu_adjust) s.menu_adjust();
  if (main_choice > entries(s)) main_choice = 1;
}

void menu_screen_draw(const AnalysisScreen& s) {
  color_normal();
  pc::clrscr();
  edit_allowed = false;
  key_line_standard();
  if (s.menu_background) s.menu_background();
}

// What the screen changes of the caller's context, given back when it ends.
struct CallerContext {
  FixedText<8> topic = help_topic;
  uint8_t section = help_section;
  uint8_t count = menu_count;
};

void visit_start(const AnalysisScreen& s) {
  label_f10 = text(TextA::f10_main_menu);
  label_f8 = text(TextA::esc_menu);
  color_normal();
  pc::clrscr();
  redraw_after_edit = false;
  direct_entry = adopt_saved_system = false;
  main_choice = 1;
  if (s.start) s.start();
  help_forget();
  help_topic = s.help_topic;
}

// The menu until an entry is chosen, help asked for or the menu closed. after_help
// keeps the screen under the menu as the help left it.
enum class MenuOutcome { entry, help, leave };

MenuOutcome menu_choose(const AnalysisScreen& s, bool after_help, bool& left_with_esc) {
  if (!after_help) menu_screen_draw(s);
  help_section = 0;
  menu_col = s.menu_col;
  menu_row = s.menu_row;
  menu_count = static_cast<uint8_t>(entries(s));
  last_key = 0;
  menu_run(main_choice, entries(s));
  if (last_key == kScanAltX) exit_requested = true;
  if (main_choice == kChoiceMenuClosed) {
    left_with_esc = menu_escaped;
    return MenuOutcome::leave;
  }
  if (last_key == pc::scan::F1) {
    help_show();
    return MenuOutcome::help;
  }
  return MenuOutcome::entry;
}

}  // namespace

void analysis_screen_run(const AnalysisScreen& s) {
  const CallerContext caller;
  visit_start(s);

  bool left_with_esc = false, after_help = false;
  while (main_choice != kChoiceMenuClosed) {
    // A navigation key or an accepted quick edit carries out main_choice at once.
    const bool direct = direct_entry || adopt_saved_system;
    redraw_after_edit = adopt_saved_system;
    direct_entry = adopt_saved_system = false;
    menu_prepare(s);
    if (!direct) {
      const MenuOutcome outcome = menu_choose(s, after_help, left_with_esc);
      after_help = outcome == MenuOutcome::help;
      if (outcome == MenuOutcome::leave) break;
      if (after_help) continue;
    } else if (redraw_after_edit && s.rerun_allowed && !s.rerun_allowed()) {
      break;
    }
    menu_count = static_cast<uint8_t>(entries(s));
    s.entry_run(main_choice);
    // Alt+X at any prompt of an entry leaves the program.
    if (exit_requested) main_choice = kChoiceMenuClosed;
  }

  help_forget();
  help_topic = caller.topic;
  help_section = caller.section;
  help_requested = false;
  edit_allowed = false;
  menu_count = caller.count;
  redraw_after_edit = false;
  color_normal();
  if (left_with_esc) main_choice = s.main_entry;
}
