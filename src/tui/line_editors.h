#pragma once
#include <cstdint>

#include "platform/fixed_text.h"
#include "tui/key_input.h"  // key_or_click_wait, shared with the screens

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

// "NoYes" in the first five characters of a choice text: Enter means no.
bool choice_enter_means_no(const char* text);

// The waits the editors share with the screens' own prompts.
void help_at_field(int col, int row);  // the help pager, then the text cursor at the field
// The unreadable-entry message at (column, row), cut to the room the row has left.
void unreadable_message_show(int column, int row);

void field_click_wait(int& col, int& row, bool& on_field, bool enter_ends);
long double real_read_mouse(int width, int decimals, double default_value);
long integer_read_mouse();
bool yes_no_read_mouse(bool enter_means_no);
bool choice_read_mouse(const char* text);
