#pragma once
#include <cstdint>

#include "platform/fixed_text.h"

// The main loop's navigation flags: every screen reports to the loop only through
// these (and through the current and working systems).

extern uint8_t main_choice;  // 1..9 entry; 10 leave the program; 11 menu closed
extern uint8_t menu_count;   // main-menu entries: 9
extern uint8_t menu_col, menu_row;  // top-left corner of the next menu box
extern bool exit_requested;         // Alt+X anywhere
extern bool direct_entry;           // F9 / Shift+F9: enter main_choice without the menu
extern bool help_requested;         // F1 in a menu or screen
extern bool adopt_saved_system;     // an analysis built a new system in work_system
extern bool analysis_failed;        // the analysis cannot run on the current system
extern bool key_line_mode;          // key line and mouse (true) or typed caption line
extern bool edit_allowed;           // F6 quick edit offered on the key line
extern bool gain_form_flag, root_form_flag, plot_option_4, plot_option_5;
extern uint16_t curve_colors[3];  // first, second, third curve: 11, 14, 12 at start
extern FixedText<20> caption_prompt;
