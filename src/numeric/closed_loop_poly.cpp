/*
 * Adds k times num to den term by term, then drops leading terms that cancelled.
 */
#include "numeric/closed_loop_poly.h"

#include <algorithm>
#include <cmath>

void closed_loop_polynomial(const CoeffList& den, uint8_t den_degree, const CoeffList& num,
                            uint8_t num_degree, double k, long double tolerance, CoeffList& out,
                            uint8_t& degree) {
  // Cleared before den and num are read, so out must be neither of them.
  out = CoeffList{};
  const int n = std::max(den_degree, num_degree);
  for (int i = 0; i <= n; ++i) out[i] = den[i] + k * num[i];
  int d = n;
  // With den[2] = 1, num[2] = 1 and k = -1, the degree falls to 1; it stops at 0 even if
  // everything cancels.
  while (d > 0 && std::fabs(out[d]) <= tolerance * (std::fabs(den[d]) + std::fabs(k * num[d])))
    out[d--] = 0;
  degree = static_cast<uint8_t>(d);
}
