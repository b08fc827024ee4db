#pragma once
#include "freqresp/freq_data.h"

// F4 on a frequency plot: the free cross-hair, then the read-out cursor on the curve,
// which + and - move by a fixed factor of the frequency.
void freq_readout_cursor(FreqPlot plot, double omega_hi);
