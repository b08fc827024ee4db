#pragma once
#include <array>
#include <complex>
#include <vector>

// A polynomial in one variable with extended-precision coefficients in ascending powers:
// c[k] is the coefficient of x^k. Sixteen entries hold every product the stability
// tests and the root-locus landmarks make of polynomials of degree <= 4 (num'·den −
// num·den', the conditions on the imaginary axis or the unit circle, rows in ε).
using LongComplex = std::complex<long double>;

struct LongPoly {
  static constexpr int kSize = 16;
  std::array<long double, kSize> c{};

  static LongPoly constant(long double v) {
    LongPoly p;
    p.c[0] = v;
    return p;
  }
  // a + b·x
  static LongPoly linear(long double a, long double b) {
    LongPoly p;
    p.c[0] = a;
    p.c[1] = b;
    return p;
  }
  // The highest index with a non-zero coefficient; -1 for the zero polynomial.
  int degree() const;
  // The lowest index with a non-zero coefficient; -1 for the zero polynomial.
  int lowest() const;
  bool is_zero() const { return degree() < 0; }
  long double max_abs() const;
  long double at(long double x) const;
  LongComplex at(LongComplex x) const;
  LongPoly derivative() const;
};

LongPoly operator+(const LongPoly& a, const LongPoly& b);
LongPoly operator-(const LongPoly& a, const LongPoly& b);
LongPoly operator*(const LongPoly& a, const LongPoly& b);
LongPoly operator*(long double k, const LongPoly& a);
// Divides by x^k (the lowest k coefficients must be 0).
LongPoly shift_down(const LongPoly& a, int k);
// Sets to zero every coefficient below tolerance times the largest one: the rounding
// left by a cancellation must not decide a sign.
LongPoly drop_noise(const LongPoly& a, long double tolerance);
// a = q·b + r; false when b is zero.
bool divide(const LongPoly& a, const LongPoly& b, LongPoly& q, LongPoly& r);

// Every root of p, by simultaneous Newton corrections (Aberth) and a final polish on p
// itself. Empty for a constant. converged is false when the iteration ran out of steps;
// the roots are still the best found.
std::vector<LongComplex> long_poly_roots(const LongPoly& p, bool& converged);
