#pragma once
#include <array>
#include <complex>
#include <vector>

// Polynomials of the root-locus landmarks: num'·den − num·den' and the conditions on the
// imaginary axis or the unit circle reach degree 8, past the system root finder's five.
// Extended precision, ascending powers: c[k] is the coefficient of x^k.
using LongComplex = std::complex<long double>;

struct LongPoly {
  static constexpr int kSize = 10;
  std::array<long double, kSize> c{};

  int degree() const;
  LongComplex at(LongComplex x) const;
  long double at(long double x) const;
  LongPoly derivative() const;
};

LongPoly operator+(const LongPoly& a, const LongPoly& b);
LongPoly operator-(const LongPoly& a, const LongPoly& b);
LongPoly operator*(const LongPoly& a, const LongPoly& b);

// Every root of p (of degree <= 9), by simultaneous Newton corrections (Aberth) and a
// final polish on p itself. Empty for a constant. converged is false when the iteration
// ran out of steps; the roots are still the best found.
std::vector<LongComplex> long_poly_roots(const LongPoly& p, bool& converged);
