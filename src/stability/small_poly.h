#pragma once
#include <array>
#include <cmath>

// A polynomial in one variable with extended-precision coefficients in ascending powers:
// c[k] is the coefficient of x^k. Sixteen entries hold every product the stability tests
// make of polynomials of degree <= 4 (and of their ε rows), with room to spare.
struct SmallPoly {
  static constexpr int kSize = 16;
  std::array<long double, kSize> c{};

  static SmallPoly constant(long double v) {
    SmallPoly p;
    p.c[0] = v;
    return p;
  }
  // a + b·x
  static SmallPoly linear(long double a, long double b) {
    SmallPoly p;
    p.c[0] = a;
    p.c[1] = b;
    return p;
  }
  // The highest index with a non-zero coefficient; -1 for the zero polynomial.
  int degree() const {
    for (int k = kSize - 1; k >= 0; --k)
      if (c[k] != 0) return k;
    return -1;
  }
  // The lowest index with a non-zero coefficient; -1 for the zero polynomial.
  int lowest() const {
    for (int k = 0; k < kSize; ++k)
      if (c[k] != 0) return k;
    return -1;
  }
  bool is_zero() const { return degree() < 0; }
  long double max_abs() const {
    long double m = 0;
    for (long double v : c) m = std::fmax(m, std::fabs(v));
    return m;
  }
  long double at(long double x) const {
    long double v = 0;
    for (int k = kSize - 1; k >= 0; --k) v = v * x + c[k];
    return v;
  }
};

SmallPoly operator+(const SmallPoly& a, const SmallPoly& b);
SmallPoly operator-(const SmallPoly& a, const SmallPoly& b);
SmallPoly operator*(const SmallPoly& a, const SmallPoly& b);
SmallPoly operator*(long double k, const SmallPoly& a);
// Divides by x^k (the lowest k coefficients must be 0).
SmallPoly shift_down(const SmallPoly& a, int k);
// a = q·b + r; false when b is zero.
bool divide(const SmallPoly& a, const SmallPoly& b, SmallPoly& q, SmallPoly& r);
// Sets to zero every coefficient below tolerance times the largest one: the rounding
// left by a cancellation must not decide a sign.
SmallPoly drop_noise(const SmallPoly& a, long double tolerance);
