/*
 * Walks the continued fraction of |v| and returns the first convergent that matches it within a
 * relative tolerance. For 2.5 it starts at 2/1, then takes a = 2 and gets (2·2 + 1)/(2·1 + 0) =
 * 5/2.
 */
#include "stability/fraction.h"

#include <cmath>

bool fraction_of(long double v, Fraction& out) {
  // The bound also limits the numerator: 1e12 times the largest denominator is 1e17, which fits
  // int64_t.
  if (!std::isfinite(v) || std::fabs(v) > 1e12L) return false;
  const bool negative = v < 0;
  const long double x0 = std::fabs(v);
  // Convergents h/k of the continued fraction of x0.
  long double h_prev = 1, h = std::floor(x0), k_prev = 0, k = 1;
  long double rest = x0 - std::floor(x0);
  for (int i = 0; i < 40; ++i) {
    if (std::fabs(h / k - x0) <= kFractionTolerance * std::fmax(x0, 1e-300L)) {
      out.numerator = static_cast<int64_t>(negative ? -h : h);
      out.denominator = static_cast<int64_t>(k);
      return true;
    }
    if (rest <= 0) break;
    const long double inv = 1 / rest;
    const long double a = std::floor(inv);
    rest = inv - a;
    const long double h_next = a * h + h_prev, k_next = a * k + k_prev;
    // Denominators never shrink from here on, so no later convergent could qualify.
    if (k_next > kFractionMaxDenominator) break;
    h_prev = h;
    h = h_next;
    k_prev = k;
    k = k_next;
  }
  return false;
}
