#pragma once
#include <cstdint>

#include "numeric/roots.h"

// The message box for roots that could not be found: three language texts in a framed
// box over rows 10 to 14; waits for a key and keeps it as the last character read.
void root_failure_box();

// pole_zero_convert for the editors and screens: with the text cursor at column 1,
// row 11, and the message box when it failed.
void poly_to_pole_zero(RootList& poles, RootList& zeros, uint8_t& pole_count, uint8_t& zero_count,
                       CoeffList& den, CoeffList& num, double& root_locus_gain, double& bode_gain,
                       bool& failed);
