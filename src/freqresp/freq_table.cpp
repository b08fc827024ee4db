/*
 * Builds the table's frequencies by adding one unit of the current decade, and makes the unit ten
 * times larger when the sum enters the next decade.
 */
#include "freqresp/freq_table.h"

#include <cmath>

#include "freqresp/freq_data.h"

namespace {

constexpr long double kDecadeNudge = 0.037L;

}  // namespace

int table_decade(double omega) {
  const long double sum = std::log10(static_cast<long double>(omega)) + kDecadeNudge;
  int e = static_cast<int>(std::trunc(sum));
  // Truncation goes toward zero: 0.5 gives a sum of -0.264 and so 0, which must drop to -1.
  if (sum < 0) --e;
  return e;
}

std::vector<double> table_frequencies(double omega_lo, double omega_hi) {
  std::vector<double> rows;
  if (!(omega_lo > 0) || !std::isfinite(omega_lo) || !std::isfinite(omega_hi)) return rows;
  int e = table_decade(omega_lo);
  double d = std::pow(10.0, e);
  double omega = omega_lo;
  for (;;) {
    rows.push_back(omega);
    if (static_cast<int>(rows.size()) >= kTableMaxRows || omega > omega_hi) break;
    omega += d;
    // From 0.9 the sum 1.0 is in decade 0, above -1, so omega restarts at the new unit, 1.
    if (table_decade(omega) > e) {
      ++e;
      d *= 10;
      omega = d;
    }
    omega = round_significant(omega, 1);
  }
  return rows;
}
