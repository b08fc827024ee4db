#pragma once
#include <cstdint>

#include "platform/fixed_text.h"

// The analysis screens' command-key wait (with F6 quick edit) and the quick editor.

// Top-left text cell of the quick editor's window, set by the calling screen; the
// editor reports the window's right column and bottom row.
extern uint8_t quick_edit_col, quick_edit_row;
extern uint8_t quick_edit_right, quick_edit_bottom;
// Set by quick_edit so that command_key_wait waits again after an edit that changed
// nothing.
extern bool redo_wait;

// Waits for a key the caller handles: Alt+X, F6, F8, F9, F10, Shift+F9, the extended
// keys k1..k3 and the characters c1..c4 (0: none) or Esc. A mouse event above the key
// line comes back as F4. F6 runs the quick edit while edit_allowed; changed tells
// that it replaced the current system. The key line is the standard one when text is
// empty, otherwise text at the column of row 25.
void command_key_wait(char c1, char c2, char c3, char c4, uint8_t k1, uint8_t k2, uint8_t k3,
                      uint8_t column, const FixedText<80>& text, bool& changed);
// The quick editor on the current system; adopts an edited system (pushing the old one
// onto the history) or, when only the name changed, renames the current system.
void quick_edit();
// The window with the choice of grid and the grid editors, on work_system.
void quick_editor(bool& failed, bool gain_form_flag, bool root_form_flag, int col, int row,
                  int& right, int& bottom, bool& adopted);
