#pragma once

// Main-menu entry 1: the input menu and the frame its form editors share.
void input_menu();
void confirm_wait();  // the final confirmation of every form editor
void editor_header(bool ask_domain);
// The three form editors (each fills work_system; acceptance is the input menu's).
void pz_form_edit();
void coeff_form_edit();
void factor_form_edit();
void input_menu_init();
