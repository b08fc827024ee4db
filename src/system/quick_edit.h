#pragma once
#include <cstdint>

#include "system/fixed_text.h"

// The analysis screens' command-key wait (with F6 quick edit) and the quick editor.
void command_key_wait(char c1, char c2, char c3, char c4, uint8_t k1, uint8_t k2, uint8_t k3,
                      uint8_t column, const FixedText<80>& text, bool& changed);
void quick_edit();
void quick_editor(bool& failed, bool gain_form_flag, bool root_form_flag, int col, int row,
                  int& right, int& bottom, bool& adopted);
