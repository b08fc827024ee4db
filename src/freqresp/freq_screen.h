#pragma once

// Main-menu entry 4: the frequency response of the current system as a table, at one
// frequency, as stability margins and as Bode, Nyquist and Nichols plots.

// The screen; returns to the main loop through its flags.
void freq_screen();

// The exact Bode curves are left out of the plots (the asymptotes alone). Kept from
// one visit of the screen to the next; off at the start of the run.
extern bool exact_curves_hidden;
