#pragma once
#include <cstdint>

#include "system/fixed_text.h"

// The key line on row 25 in its variants; every item is also a click zone.

extern FixedText<10> label_f1, label_esc_short, label_f3, label_f4, label_print,
    label_cursor_enter, label_esc_plusminus;
extern FixedText<20> label_esc, label_f6, label_f8, label_f9;
extern FixedText<30> label_f10;
extern const char arrows_symbol[5];  // 27, 24, 25, 26
extern const char enter_symbol[3];   // 17, 217

void key_item_draw(bool in_graphics, int slot, int column, int width, const char* caption,
                   uint8_t scan, const char* label);
void enter_item_draw(int column, const char* label);
int button_draw(int column, int row, const char* caption, const char* label);
void enter_button_draw(int& column, int& row, int& width);

void key_line_standard();
void key_line_edit();
void key_line_short();
void key_line_esc(const char* label);
void gkey_line_f6_f10(int column);
void gkey_print(int& column);
void gkey_line_print_exit(int& column);
void gkey_line_cursor();
void gkey_line_plusminus();
