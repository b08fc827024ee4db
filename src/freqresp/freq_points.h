#pragma once
#include <cmath>

#include "freqresp/freq_data.h"
#include "numeric/tf_eval.h"

// Small helpers shared by the frequency computations.

// Moduli below this stand for an exact zero of G (a zero on the imaginary axis or the
// unit circle hit by a sample, a contour through the origin): ln 0 would be -inf, which
// no plot can take, so they are given the decibels of this modulus (-700 dB) and left
// out of the plot limits.
constexpr long double kTinyModulus = 1e-35L;

inline long double db_of(long double modulus) {
  return kDbPerLn * std::log(modulus < kTinyModulus ? kTinyModulus : modulus);
}

inline FreqPoint freq_point(long double x, long double y) {
  return FreqPoint{static_cast<float>(x), static_cast<float>(y)};
}

// Appends a point; the curves are sized so that none of the builds overflows, and a
// point past the capacity is dropped rather than written outside the array.
inline void curve_push(FreqCurve& c, FreqPoint p) {
  if (c.count < kFreqSamples) c.points[++c.count] = p;
}

// The Nichols image of a point of the G plane: (phase in degrees, dB).
inline FreqPoint nichols_point(Complex z) {
  return freq_point(kDegPerRad * cx_phase(z), db_of(cx_abs(z)));
}
