#pragma once

// The message box for roots that could not be found: three language texts in a framed
// box over rows 10 to 14; waits for a key and keeps it as the last character read.
void root_failure_box();
