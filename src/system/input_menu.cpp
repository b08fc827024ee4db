// Main-menu entry 1: the menu of the ways to define a system, and the acceptance of
// what an editor built.
#include "system/input_menu.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "system/file_dialogs.h"
#include "tui/main_state.h"
#include "system/pz_add.h"
#include "system/system_accept.h"
#include "system/system_record.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/menus.h"
#include "tui/navigation.h"
#include "tui/screen_boxes.h"

uint8_t input_menu_choice = 1;

namespace {

constexpr int kEntries = 5;
constexpr int kMenuTexts = 2;  // the input menu's entries in the language file
constexpr int kTitleColumn = 7;
constexpr int kMenuColumn = 19, kMenuRow = 8;

// Draws the whole screen anew each time, as the editors and dialogs write over it. The outcome is
// left in input_menu_choice and last_key.
void menu_screen_run() {
  color_normal();
  pc::window(1, 1, 80, 25);
  pc::clrscr();
  key_line_short();
  pc::gotoxy(kTitleColumn, 1);
  pc::write(text(TextB::input_menu_title));
  menu_col = kMenuColumn;
  menu_row = kMenuRow;
  menu_texts_load(kMenuTexts, kEntries);
  // input_menu tests last_key after the menu, so a key left over from an editor must not pass for
  // Alt+X or F1.
  last_key = 0;
  menu_run(input_menu_choice, kEntries);
}

// An entry reports through edit_cancelled whether work_system holds a system to accept.
void entry_run(uint8_t entry) {
  switch (entry) {
    case 1:
      pz_form_edit(gain_form_flag, root_form_flag, text(TextB::zero_count_limit));
      break;
    case 2:
      coeff_form_edit(text(TextB::numerator_next));
      break;
    case 3:
      factor_form_edit(gain_form_flag, text(TextB::numerator_next));
      break;
    case 4:
      system_load_dialog();
      // Leaving the loaded system with a navigation key leaves the menu as well.
      if (last_key == kScanAltX) exit_requested = true;
      // Closing the choice here ends the loop in input_menu once entry_run has returned.
      if (last_key == pc::scan::F8 || last_key == pc::scan::F9 || last_key == pc::scan::F10 ||
          last_key == pc::scan::ShiftF9 || last_key == kScanAltX)
        input_menu_choice = kChoiceMenuClosed;
      break;
    case 5:
      pz_add_entry();
      break;
    default:
      break;
  }
}

}  // namespace

void input_menu_init() { input_menu_choice = 1; }

void input_menu() {
  label_f10 = text(TextA::f10_main_menu);
  label_f8 = text(TextA::esc_menu);
  input_menu_choice = 1;
  help_topic = "INPUTHLP";
  help_section = 0;
  for (;;) {
    menu_screen_run();
    // Tested before the menu-closed check, so the request to exit is recorded even when the same
    // key closes the menu.
    if (last_key == kScanAltX) exit_requested = true;
    if (input_menu_choice == kChoiceMenuClosed) break;
    if (last_key == pc::scan::F1) {
      help_show();
      // The choice is untouched, so the menu comes back with the same entry in focus.
      continue;
    }
    // Cancelled is the starting assumption: an entry that returns without building a system is
    // then not accepted.
    edit_cancelled = true;
    analysis_failed = false;
    // Help called inside an entry opens at that entry's section; 0 afterwards is the menu's own.
    help_section = input_menu_choice;
    entry_run(input_menu_choice);
    help_section = 0;
    if (!edit_cancelled) system_accept();
    if (input_menu_choice == kChoiceMenuClosed) break;
  }
  help_forget();
}
