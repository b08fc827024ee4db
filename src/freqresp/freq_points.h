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

// The float that every long double in [lo, hi] rounds to, if there is one; settles a
// value known only to within an error bound.
inline bool one_float(long double lo, long double hi, float& out) {
  out = static_cast<float>(lo);
  return out == static_cast<float>(hi);
}

// The phase of z as cx_phase gives it, but independent of the size of z: cx_phase takes
// a real part below 1e-10 for zero, which for a small G (a gain of 1e-9, a curve far
// down the amplitude plot) would read +90 degrees where the phase is near -90 or -180.
// Such a z is first brought to unit modulus; every other z goes to cx_phase as it is.
double freq_phase(Complex z);

// Where a value lies: lo == hi when it was formed exactly.
struct Bounds {
  long double lo, hi;
};
// 57.2958·cx_phase(z) and db_of(mag), mag = cx_abs(z), as bounds of a cheaper estimate.
Bounds phase_deg_bounds(Complex z);
Bounds db_bounds(Complex z, double mag);
// The same values formed exactly, and the float of one of them, from its bounds where
// they settle it.
long double exact_phase_deg(Complex z, double mag);
long double exact_db(Complex z, double mag);
float settled_float(Bounds b, long double (*exact)(Complex, double), Complex z, double mag);

// The Nichols image of a point of the G plane: (phase in degrees, dB), rounded to the
// floats a plot point holds: float(57.2958·cx_phase(z)) and float(db_of(cx_abs(z))).
FreqPoint nichols_point(Complex z);
