#pragma once
#include <cstdint>

#include "numeric/one_based_array.h"

// Complex numbers as every pole, zero and transfer-function value is stored: two doubles.
// The same record holds a polar form (re = modulus, im = angle in radians) where the
// caller says so.
struct Complex {
  double re;
  double im;
  bool operator==(const Complex&) const = default;
};

// Up to five roots, used from index 1 up to a count kept beside the list.
using RootList = OneBasedArray<Complex, 5>;
// Per root-list entry: the entry was entered, and is held, in polar form.
using PolarFlags = OneBasedArray<bool, 5>;

// Every operation computes in extended precision and rounds each result part to double.
// Operands come by value, so the result may be one of them: cx_conj(z, z) is fine. The
// arithmetic is defined here so that it is inlined into the loops that use it.
namespace cx_detail {
using Real = long double;
inline Complex stored(Real re, Real im) {
  return {static_cast<double>(re), static_cast<double>(im)};
}
}  // namespace cx_detail

inline void cx_zero(Complex& z) { z = {0.0, 0.0}; }
inline void cx_copy(Complex a, Complex& r) { r = a; }
inline void cx_neg(Complex a, Complex& r) { r = {-a.re, -a.im}; }
inline void cx_conj(Complex a, Complex& r) { r = {a.re, -a.im}; }
inline void cx_add(Complex a, Complex b, Complex& r) {
  using cx_detail::Real;
  r = cx_detail::stored(Real(a.re) + b.re, Real(a.im) + b.im);
}
inline void cx_sub(Complex a, Complex b, Complex& r) {
  using cx_detail::Real;
  r = cx_detail::stored(Real(a.re) - b.re, Real(a.im) - b.im);
}
inline void cx_mul(Complex a, Complex b, Complex& r) {
  using cx_detail::Real;
  r = cx_detail::stored(Real(a.re) * b.re - Real(a.im) * b.im,
                        Real(a.re) * b.im + Real(b.re) * a.im);
}
// a·conj(b) / (b·conj(b)). The divisor must not be 0: callers test its modulus first.
inline void cx_div(Complex a, Complex b, Complex& r) {
  using cx_detail::Real;
  const Complex b_conj{b.re, -b.im};
  Complex t;
  cx_mul(a, b_conj, t);
  // The real part of b·conj(b), formed as cx_mul forms it; its imaginary part is unused.
  const double u = static_cast<double>(Real(b.re) * b_conj.re - Real(b.im) * b_conj.im);
  r = cx_detail::stored(Real(t.re) / u, Real(t.im) / u);
}
inline void cx_scale(double k, Complex a, Complex& r) {
  using cx_detail::Real;
  r = cx_detail::stored(Real(k) * a.re, Real(k) * a.im);
}
double cx_abs(Complex a);

// Phase for the frequency plots, in (-3π/2, π/2]: a negative real value gives -π, and
// the left half plane continues below -π instead of jumping to +π.
double cx_phase(Complex a);
// Principal argument in (-π, π]; 0 for 0 + 0j.
double cx_arg(Complex a);

double polar_re(Complex p);  // modulus·cos(angle)
double polar_im(Complex p);  // modulus·sin(angle)
void cx_to_polar(Complex a, Complex& p);
void cx_from_polar(Complex p, Complex& a);
// Principal square root; its real part is never negative.
void cx_sqrt(Complex a, Complex& r);

// out[i] := polar form of roots[i], i = 1..n.
void roots_to_polar(uint8_t n, RootList roots, RootList& out);
// For i = 1..n where flags[i]: out[i] := rectangular form of polar[i], with the imaginary
// part cleared when it is below 1e-4 of the real part (an angle of 0 or π gives a real
// root). Entries without their flag keep what out held.
void roots_from_polar(uint8_t n, PolarFlags flags, RootList polar, RootList& out);
