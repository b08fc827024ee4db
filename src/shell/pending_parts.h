#pragma once
#include <cstdint>

// The calls the shell makes into parts of the program that are still being written.
// Each one forwards to the part once its source is in the tree; until then the start-up
// steps do nothing and a screen shows that it is not available yet.

void line_editors_start();
void system_definition_start();
void input_menu_enter();
void time_screen_enter();
// The wait for a navigation key after the feedback screen, with F1 as a further key.
void feedback_navigation_wait();
