#pragma once

// Main-menu entry 6: the stability test of the current system (the Routh array, or the
// Jury table of a discrete system), of its closed loop for a typed gain, and the range of
// gains for which that loop is stable.
void stability_screen();
void stability_screen_init();

// The screen's options; they live for one run of the program.
extern bool stability_negative_gains;  // the gain range also below 0
extern bool stability_exact;           // fractions where the coefficients are short decimals
extern bool stability_show_roots;      // the root finder's roots beside the array
