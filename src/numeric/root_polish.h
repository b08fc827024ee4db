#pragma once
// Checking and refining roots against the polynomial they came from, in extended
// precision. The root finder's own iteration stops at a fixed step size, which leaves a
// multiple root coarse and cannot tell a root that is right from one that merely stopped;
// these routines settle both against the size of the polynomial's terms.
#include <cmath>

#include "numeric/complex.h"

namespace root_polish {

constexpr int kMaxDegree = 8;

struct LComplex {
  long double re = 0, im = 0;
};

// Arithmetic on them, without rounding in between.
inline LComplex operator+(LComplex a, LComplex b) { return {a.re + b.re, a.im + b.im}; }
inline LComplex operator-(LComplex a, LComplex b) { return {a.re - b.re, a.im - b.im}; }
inline LComplex operator*(LComplex a, LComplex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline LComplex operator*(long double k, LComplex a) { return {k * a.re, k * a.im}; }
inline LComplex operator/(LComplex a, LComplex b) {
  const long double d = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
inline long double modulus(LComplex z) { return std::sqrt(z.re * z.re + z.im * z.im); }

// A polynomial in ascending powers, degree n.
struct Poly {
  long double c[kMaxDegree + 1] = {};
  int n = 0;
};

// Whether x is an m-fold root of p as far as the arithmetic can tell: the Taylor
// coefficients of orders 0..m-1 at x vanish to within the rounding of the coefficients
// and of x itself, measured by the size of the terms that make them up.
bool is_root(const Poly& p, LComplex x, int m);

// x refined as an m-fold root of p: Newton's method on the (m-1)-th derivative, which
// has a simple root there. Returns the best point reached.
LComplex refine(const Poly& p, LComplex x, int m);

// Whether p(x) = ∏(x - roots[i]) to the accuracy of the arithmetic, coefficient by
// coefficient, measured by the sizes of the products; a root lost to deflation (found
// twice instead of once each) fails here even where every root satisfies p.
bool roots_complete(const Poly& p, const Complex* roots, int n);

// The roots r[0..n-1] of p as the finder left them (real roots with im exactly 0, each
// complex root followed or preceded by its conjugate in a pair of adjacent entries) made
// final: near-equal roots become one exactly repeated root where p has a repeated root
// there, and stay apart otherwise; every value is refined in extended precision, a
// conjugate pair kept exactly conjugate. Returns false when some root does not satisfy p
// to the accuracy of the arithmetic or the roots together do not make up p.
bool settle(const Poly& p, Complex* r, int n);

}  // namespace root_polish
