#include "feedback/root_select.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "tui/key_input.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"

RootsMoved root_select(int column, int row, const RootList& roots, uint8_t count) {
  for (;;) {
    edit_cancelled = false;
    editor_help_pressed = false;
    pc::gotoxy(column, row);
    int col = 0, r = 0;
    bool on_field = false;
    field_click_wait(col, r, on_field, false);
    if (edit_cancelled) return RootsMoved{};
    if (editor_help_pressed) {
      help_at_field(column, row);
      continue;
    }
    // A click on the field ended the wait: nothing is selected. Otherwise a key did
    // (the screen has no other click zones while it reads the field).
    if (on_field) return RootsMoved{};
    FixedText<80> text;
    uint8_t key = kNoChar;
    text_or_key_entry(text, key);
    if (key == kKeyEsc) {
      edit_cancelled = true;
      return RootsMoved{};
    }
    if (key == kScanAltX) {
      exit_requested = true;
      edit_cancelled = true;
      return RootsMoved{};
    }
    if (key == pc::scan::F1 && help_enabled) {
      editor_help_pressed = true;
      help_at_field(column, row);
      continue;
    }
    // Another extended key means nothing here: the field is read again.
    if (key != kNoChar) continue;
    return roots_selected(text.view(), roots, count);
  }
}
