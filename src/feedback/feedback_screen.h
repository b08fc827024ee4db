#pragma once

// Main-menu entry 5: the feedback loop around work_system (the main loop's copy of the
// current system). On request the closed loop is left in work_system, named, with
// adopt_saved_system set, so that the main loop makes it the current system;
// analysis_failed is set when its poles cannot be found.
void feedback_screen();
