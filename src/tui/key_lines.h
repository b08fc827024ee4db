#pragma once
#include <cstdint>
#include <string_view>

#include "lang/language.h"
#include "platform/fixed_text.h"

// The key line on row 25 in its variants; every item is also a click zone.

// The labels after the key captions (label_f1, label_esc, ...) are language texts:
// lang/language.h.
extern const char arrows_symbol[5];  // 27, 24, 25, 26
extern const char enter_symbol[3];   // 17, 217

// One item: the caption (cut to 5) in the caption colour and the label (cut to 20) in
// the label colour, at (column, 25) on the text screen or at the graphics console's
// cursor; click slot `slot` over `width` columns stands for the extended key `scan`.
void key_item_draw(bool in_graphics, int slot, int column, int width, std::string_view caption,
                   uint8_t scan, std::string_view label);
// "Esc" and its label: Esc is an ordinary key, so its zone carries the character.
void esc_item_draw(int slot, int column, int width, std::string_view label);
void enter_item_draw(int column, std::string_view label);
// A button with a shadow; gives its width.
int button_draw(int column, int row, std::string_view caption, std::string_view label);
// The Enter button beside a menu whose corner is (column, row): gives the button's
// column, row and width.
void enter_button_draw(int& column, int& row, int& width);

void key_line_standard();
void key_line_edit();
void key_line_short();
void key_line_esc(std::string_view label);
// "Esc" with the short Esc label at column 1 and the F1 item after it: a prompt that
// Esc cancels.
void key_line_esc_help();
void gkey_line_f6_f10(int column);
void gkey_print(int& column);
void gkey_line_print_exit(int& column);
void gkey_line_cursor();
void gkey_line_plusminus();
