#pragma once
#include <cstdint>

#include "system/fixed_text.h"

// Number and answer editors that work in place at the cursor.
extern bool edit_cancelled, esc_cancels, help_enabled, editor_help_pressed;

void line_editors_init();

long double real_read(int width, int decimals, double default_value);
long integer_read();
bool yes_no_read(bool enter_means_no);

long double real_read_help(int width, int decimals, double default_value);
long integer_read_help();
bool yes_no_read_help(bool enter_means_no);
bool choice_read(const char* text);  // "YesNo" (Enter = yes) or "NoYes"

void field_click_wait(int& col, int& row, bool& on_field, bool enter_ends);
long double real_read_mouse(int width, int decimals, double default_value);
long integer_read_mouse();
bool yes_no_read_mouse(bool enter_means_no);
bool choice_read_mouse(const char* text);
