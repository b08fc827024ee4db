/*
 * Stateless rules behind the screen's settings and header: limits on an N value, the verdict on a
 * frequency range, the error constant's label and the cursor's step factor.
 */
#include "freqresp/freq_options.h"

#include <cmath>

namespace {

constexpr double kCursorStepsPerRange = 200;

}  // namespace

double n_value_clamped(double n_deg) {
  if (n_deg <= kNLowest) return kNLowest;
  if (n_deg >= kNNone) return 0;
  return n_deg;
}

RangeCheck range_check(double omega_lo, double omega_hi) {
  // Tested first: a NaN fails the comparisons below and would be reported as not positive.
  if (!std::isfinite(omega_lo) || !std::isfinite(omega_hi)) return RangeCheck::not_finite;
  if (!(omega_lo > 0)) return RangeCheck::not_positive;
  if (!(omega_lo < omega_hi)) return RangeCheck::not_ascending;
  return RangeCheck::ok;
}

ErrorConstantName error_constant_name(int type_number) {
  switch (type_number) {
    case 0: return {"Kp", "      "};
    case 1: return {"Kv", " sec-1"};
    case 2: return {"Ka", " sec-2"};
    default: return {"K", "      "};
  }
}

double cursor_step_for(double omega_lo, double omega_hi) {
  // For 1 to 100 rad/s the factor is 100^(1/200), about 1.0233.
  return std::pow(omega_hi / omega_lo, 1 / kCursorStepsPerRange);
}
