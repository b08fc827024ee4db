#pragma once

// Main-menu entry 5: the feedback loop around work_system (the main loop's copy of the
// current system). On request the closed loop is shown, named and made the current
// system (the plant goes to the history); analysis_failed is set when its poles cannot
// be found, and the current system is then kept.
void feedback_screen();
