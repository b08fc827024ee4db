#include "shell/pending_parts.h"

#include "platform/keyboard.h"
#include "shell/unavailable_screen.h"
#include "tui/key_lines.h"
#include "tui/menus.h"

#ifdef KOVAL_HAVE_LINE_EDITORS
#include "tui/line_editors.h"
#endif
#ifdef KOVAL_HAVE_INPUT_MENU
#include "system/input_menu.h"
#endif
#ifdef KOVAL_HAVE_TIME_SCREEN
#include "timeresp/time_screen.h"
#endif
#ifdef KOVAL_HAVE_COMMAND_KEY_WAIT
#include "system/quick_edit.h"
#endif

void line_editors_start() {
#ifdef KOVAL_HAVE_LINE_EDITORS
  line_editors_init();
#endif
}

void system_definition_start() {
#ifdef KOVAL_HAVE_INPUT_MENU
  input_menu_init();
#endif
}

void input_menu_enter() {
#ifdef KOVAL_HAVE_INPUT_MENU
  input_menu();
#else
  unavailable_screen();
#endif
}

void time_screen_enter() {
#ifdef KOVAL_HAVE_TIME_SCREEN
  time_screen();
#else
  unavailable_screen();
#endif
}

void feedback_navigation_wait() {
#ifdef KOVAL_HAVE_COMMAND_KEY_WAIT
  bool changed = false;
  command_key_wait(0, 0, 0, 0, pc::scan::F1, 0, 0, 0, FixedText<80>(), changed);
#else
  key_line_standard();
  screen_key_wait(true, 0);
#endif
}
