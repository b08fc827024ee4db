#pragma once
#include <string>
#include <string_view>

#include "platform/fixed_text.h"

// What the load and save dialogs share: the directory they show, the directory field,
// and their message boxes.

// The directory the open dialog works in; it becomes system_dir when the dialog closes.
extern FixedText<80> shown_directory;

// Entering a dialog: system_dir becomes the working directory (when it still exists)
// and the shown directory. Leaving: system_dir keeps the shown directory and the
// working directory is start_dir again, whatever happened in between.
void dialog_directory_enter();
void dialog_directory_leave();

// Edits the directory field of the box at (box_col, box_row) and changes to the
// directory typed; true when it was left with Esc.
bool directory_change(int box_col, int box_row);

// A box titled A43 with message and an OK button.
void error_box_ok(std::string_view message);
// The loader's box for a file that cannot be read; Esc closes it.
void file_error_box(std::string_view name);
// Asks whether to delete the file, when the last extended key was Del, and deletes it.
void file_delete_confirm(std::string_view name);
// The yes/no question of a message box at row 19; true for yes.
bool box_yes_no();
// Attribute of the yes/no captions, the "Esc" of the error box and the name hint.
void color_dialog_hint();
