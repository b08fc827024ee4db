/*
 * Brings the program's globals to their starting values in three stages, which
 * screen_program_start runs in order. The first finds the directories and starts the subsystems,
 * the second loads texts using the directory found, and the third takes a prompt from those texts.
 */
#include "shell/startup.h"

#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "lang/language.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/main_dir.h"
#include "system/history.h"
#include "system/input_menu.h"
#include "system/system_record.h"
#include "rootlocus/rootlocus_screen.h"
#include "stability/stability_screen.h"
#include "timeresp/time_screen.h"
#include "tui/help_pager.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"
#include "tui/system_dir.h"

void subsystems_init() {
  colors_init();
  exit_requested = false;
  start_dir = pc::dos_current_dir();
  // Both directories start as the DOS current directory; program_dir comes separately from
  // main_dir_read and is what language_load receives.
  system_dir = start_dir;
  program_dir = main_dir_read();
  root_form_flag = false;
  display_detect();
  history_init();
  system_record_init();
  line_editors_init();
  graphics_init();
  ms_init();
  menus_init();
  help_init();
  input_menu_init();
  time_screen_init();
  stability_screen_init();
  rootlocus_screen_init();
}

void texts_and_selection_load() {
  // Both loads must precede the change to B24, which takes its text from the selection. When the
  // selection is missing, B24 keeps what the language load gave it.
  language_load(program_dir);
  graphics_selection_load();
  // The chosen graphics mode's own description names it wherever B24 is shown.
  if (!graphics_selection.missing) lang_b[24] = graphics_selection.description;
  cursor_off();
}

void initial_state_set() {
  text_attr = 7;
  curve_colors[0] = 11;
  curve_colors[1] = 14;
  curve_colors[2] = 12;
  exit_requested = adopt_saved_system = direct_entry = edit_allowed = false;
  plot_option_4 = plot_option_5 = false;
  gain_form_flag = true;
  key_line_mode = true;
  last_key = 0;
  last_char = '0';
  current_system.discrete = false;
  // Needs the language texts, so this function must run after texts_and_selection_load.
  caption_prompt = lang_a[73].view();
  main_choice = 1;
}

void screen_program_start() {
  subsystems_init();
  texts_and_selection_load();
  initial_state_set();
}
