#pragma once
#include <cstdint>

#include "numeric/roots.h"

// den + K·num, the characteristic polynomial of G = num/den closed with a gain K, with
// its degree: a leading coefficient counts as zero when it cancelled out of its own two
// terms to within tolerance (not when it is merely small beside a large K·num[0]).
void closed_loop_polynomial(const CoeffList& den, uint8_t den_degree, const CoeffList& num,
                            uint8_t num_degree, double k, long double tolerance, CoeffList& out,
                            uint8_t& degree);
