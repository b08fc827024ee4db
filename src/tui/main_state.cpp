/*
 * Gives the main loop's flags their start values: nine menu entries with the first chosen, the
 * menu box at column 19, row 2.
 */
#include "tui/main_state.h"

uint8_t main_choice = 1;
uint8_t menu_count = 9;
uint8_t menu_col = 19, menu_row = 2;
bool exit_requested = false, direct_entry = false, help_requested = false,
     adopt_saved_system = false, analysis_failed = false, key_line_mode = true,
     edit_allowed = false;
bool gain_form_flag = true, root_form_flag = false, plot_option_4 = false, plot_option_5 = false;
uint16_t curve_colors[3] = {11, 14, 12};
FixedText<20> caption_prompt;
