#pragma once

// The main menu loop: menu, options box, the entry chosen (or entered directly), help,
// until the user leaves.
void main_loop();
// The menu screen: title line, key line with its hint, the Enter button and the menu.
void main_menu_show();
// Runs the entry main_choice names, and every entry a screen moves it on to.
void main_entries_run();
// Leaving: mouse reset, normal cursor, clear screen, exit code 0.
[[noreturn]] void program_leave();
// The program's body: start-up, title screen, main loop, orderly exit.
void koval_run(int argc, char** argv);
