/*
 * Runs the program from start-up to exit, steered by shared globals. main_choice names the entry,
 * last_key holds the key that ended a menu or screen, and help_requested and exit_requested carry
 * what must follow. Each pass of main_loop prepares texts and options, shows the menu unless a
 * screen is to be entered directly, takes the options over and runs the entry. Help comes last in
 * a pass, and leaving ends in program_leave, which does not return.
 */
#include "shell/main_loop.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "feedback/feedback_screen.h"
#include "shell/hidden_credits.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "shell/main_options.h"
#include "tui/main_state.h"
#include "shell/startup.h"
#include "shell/title_screen.h"
#include "shell/unavailable_screen.h"
#include "rootlocus/rootlocus_screen.h"
#include "stability/stability_screen.h"
#include "system/history.h"
#include "system/input_menu.h"
#include "system/quick_edit.h"
#include "system/system_record.h"
#include "freqresp/freq_screen.h"
#include "timeresp/time_screen.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"
#include "tui/screen_boxes.h"


namespace {

constexpr int kMainMenu = 1, kMainEntries = 9;
constexpr uint8_t kOptionsEntry = 8, kExitEntry = 9;
constexpr int kMainMenuCol = 19, kMainMenuRow = 2, kOptionsCol = 47, kOptionsRow = 16;

// Called at the start of each pass, so the menu does not depend on the labels, menu texts or
// option slots an entry left behind.
void texts_prepare() {
  color_normal();
  label_f10 = text(TextA::f10_main_menu);
  label_f8 = text(TextA::esc_menu);
  menu_count = kMainEntries;
  menu_texts_load(kMainMenu, kMainEntries);
  option_slots_clear();
  option_slots[kMainOptionSlot].slot_has_box = true;
  option_labels_load(1, kMainOptionSlot, kMainOptionCount);
}

// The hint on row 25 while the system is continuous, kept off the screen's last cell.
void continuous_hint_draw() {
  pc::gotoxy(10, 25);
  color_key_label();
  pc::write(" \xB3 ");
  // The separator fills columns 10 to 12, leaving 67 columns up to 79. The three parts share them:
  // after one of 60 characters, the next is cut to 7 and the last to nothing.
  int room = 79 - 12;
  auto part = [&room](std::string_view text) {
    text = text.substr(0, room < 0 ? 0 : static_cast<size_t>(room));
    pc::write(text);
    room -= static_cast<int>(text.size());
  };
  part(text(TextB::discretize_hint));
  color_key_caption();
  part(text(TextA::discretize_hint_key));
  color_key_label();
  part(text(TextA::discretize_hint_end));
}

// Menu and options box until the menu is left: an entry chosen, help asked for, or
// closed; the options box always leads back to the menu.
void menu_and_options() {
  for (;;) {
    main_menu_show();
    menu_col = kOptionsCol;
    menu_row = kOptionsRow;
    uint8_t option_choice = 1;
    // F1 on the options entry skips the box and falls through to the help request below.
    if (main_choice == kOptionsEntry && last_key != pc::scan::F1) {
      help_topic = "OPTIHLP";
      help_section = 0;
      options_help_allowed = true;
      option_menu_run(option_choice, kMainOptionCount, kMainOptionSlot);
      main_choice = kOptionsEntry;
      // Without menu_done the box was merely closed, so the menu is shown again with the options
      // entry still selected.
      if (!menu_done) continue;
    }
    break;
  }
  click_zones_clear();
  // Keys become requests only here, after either the menu or the options box has ended, so Alt+X
  // and F1 work the same from both.
  if (last_key == kScanAltX) exit_requested = true;
  if (last_key == pc::scan::F1) help_requested = true;
}

void feedback_entry() {
  system_copy(current_system, work_system);
  // The screen makes an accepted closed loop the current system itself.
  feedback_screen();
  const bool f1_pressed = last_key == pc::scan::F1;
  help_topic = "FEEDBHLP";
  // Holds the finished screen until a key is pressed; F1 shows the help and waits again. The wait
  // is skipped when the screen moved to another entry, failed, was cancelled or was itself left
  // with F1.
  if (main_choice == 5 && !analysis_failed && !edit_cancelled && !f1_pressed) {
    // The wait needs its own key-line mode, so the previous value is kept and put back afterwards.
    const bool mode = key_line_mode;
    key_line_mode = true;
    for (;;) {
      bool changed = false;
      command_key_wait(0, 0, 0, 0, pc::scan::F1, 0, 0, 0, FixedText<80>(), changed);
      if (last_key != pc::scan::F1) break;
      help_topic = "FEEDBHLP";
      help_show();
      help_forget();
    }
    key_line_mode = mode;
  }
  // Cleared on every path, so that a cancelled edit does not affect a later screen.
  edit_cancelled = false;
}

}  // namespace

void main_menu_show() {
  pc::window(1, 1, 80, 25);
  color_bright();
  pc::clrscr();
  pc::gotoxy(17, 1);
  pc::write(text(TextB::main_title));
  color_key_label();
  pc::gotoxy(1, 25);
  pc::clreol();
  key_item_draw(false, 3, 1, 8, "F1", pc::scan::F1, label_f1.view());
  if (!current_system.discrete) continuous_hint_draw();
  color_normal();
  menu_col = kMainMenuCol;
  menu_row = kMainMenuRow;
  int col = menu_col, row = menu_row, width = 0;
  enter_button_draw(col, row, width);
  click_zone_set(1, col, row, width, ZoneKey{kKeyEnter, 28});
  // The menu reports F1 through last_key; an F1 of an earlier screen must not count.
  last_key = 0;
  menu_run(main_choice, kMainEntries);
}

void main_entries_run() {
  // Separate tests instead of a switch let a screen pass control on: if entry 1 sets main_choice
  // to 4, freq_screen runs in this same call. A move to a lower number is not picked up here.
  if (main_choice == 1) {
    // Cleared before the input menu runs, so the next pass shows the main menu unless the flag is
    // set again.
    direct_entry = false;
    input_menu();
    edit_allowed = false;
  }
  if (main_choice == 2) time_screen();
  if (main_choice == 3) {
    rootlocus_screen();
    edit_allowed = false;
  }
  if (main_choice == 4) freq_screen();
  if (main_choice == 5) {
    feedback_entry();
    edit_allowed = false;
  }
  if (main_choice == 6) {
    stability_screen();
    edit_allowed = false;
  }
  if (main_choice == 7) history_browser();
}

void main_loop() {
  do {
    texts_prepare();
    options_from_flags();
    help_requested = false;
    // With either flag set the menu is skipped and main_choice is used as it stands.
    if (!adopt_saved_system && !direct_entry) menu_and_options();
    flags_from_options();
    if (!help_requested) main_entries_run();
    // F1 on the exit entry asks for help, not for leaving.
    if (main_choice == kExitEntry && !help_requested) main_choice = kChoiceEndProgram;
    // A closed menu does not end the program; it returns to entry 1. The exit request is tested
    // after this, so it overrides whatever choice was made.
    if (main_choice == kChoiceMenuClosed) main_choice = 1;
    if (exit_requested) main_choice = kChoiceEndProgram;
    if (help_requested) {
      help_topic = "MAINHLP";
      help_show();
      help_forget();
      // Drops the key that ended the help, so it is not taken for a new command.
      last_key = 0;
    }
  } while (main_choice != kChoiceEndProgram);
}

// Also installed as the close action, so it cannot rely on the state of the screen it interrupts
// and resets window, attribute, mouse and cursor itself.
void program_leave() {
  text_attr = 7;
  ms_soft_reset();
  cursor_on();
  pc::window(1, 1, 80, 25);
  pc::clrscr();
  pc::exit_program(0);
}

void koval_run(int /*argc*/, char** /*argv*/) {
  // A closed window leaves as Alt+X at the menu does, from any screen.
  pc::set_close_action(program_leave);
  subsystems_init();
  // Needs the subsystems running, but comes before the texts and title are loaded. The normal
  // start follows whether or not the phrase was right.
  if (credits_requested()) hidden_credits_run();
  texts_and_selection_load();
  initial_state_set();
  title_screen_show();
  main_loop();
  program_leave();
}
