#pragma once

// The text-mode set-up program: creates TEXTMODE.SEL in the current directory, or,
// when the file is there, asks whether to delete it. Waits for Enter at the end.
void txsetup_run();
