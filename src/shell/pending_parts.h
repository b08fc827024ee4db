#pragma once

// The time-response screen is still being written: the shell calls it once its source
// is in the tree, and until then entry 2 shows that it is not available yet.
void time_responses_start();  // its start-of-run state
void time_screen_enter();
