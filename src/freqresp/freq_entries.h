#pragma once

// The entries of the frequency-response menu.

void freq_table_entry();      // 1: the table over the range
void freq_single_entry();     // 2: G at frequencies typed one by one
void freq_crossover_entry();  // 3: the crossover after a gain change
void freq_phase_margin_entry();  // 4: the gain for a wanted phase margin
void freq_gain_margin_entry();   // 5: the gain for a wanted gain margin
void freq_plots_entry();      // 6: the four plots
void freq_options_entry();    // 7: range, contours and display switches
