#pragma once
#include <cstdint>
#include <string_view>

// Main-menu entry 1: the input menu and the frame its form editors share.
extern uint8_t input_menu_choice;  // the entry in focus; 11 closes the menu
void input_menu();
void input_menu_init();

// The common header of the form editors: the domain question (when asked), the name
// and the edit key line. Ends with edit_cancelled set when the user left at a prompt.
void editor_header(bool ask_domain);
void confirm_wait();  // the final confirmation of every form editor

// The three form editors: each fills work_system and leaves acceptance to the menu.
void pz_form_edit(bool gain_form_flag, bool root_form_flag, std::string_view zero_prompt_suffix);
void coeff_form_edit(std::string_view title_text);
void factor_form_edit(bool gain_form_flag, std::string_view title_text);
