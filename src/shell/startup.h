#pragma once

// Start-up in its fixed order, before the title screen.

// Every subsystem sets up its own state, in the order the program depends on.
void subsystems_init();
// The language file, the graphics selection and the state the main loop starts from.
void texts_and_selection_load();
void initial_state_set();

// All of the above, for programs that run one screen of koval's without its title and
// main loop (the test drivers), once their main has started the virtual PC.
void screen_program_start();
