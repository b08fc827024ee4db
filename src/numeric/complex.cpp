#include "numeric/complex.h"

#include <cmath>
#include <numbers>

namespace {

using Real = long double;
constexpr Real kPi = std::numbers::pi_v<long double>;

// Below this a real part counts as 0 for the phase functions: the angle is then ±π/2
// instead of the arctangent of a huge quotient.
constexpr Real kPhaseRealZero = 1e-10L;
// An imaginary part below this fraction of the real part is rounding noise of an angle of
// 0 or π typed in polar form.
constexpr Real kPolarRealRatio = 1e-4L;

// Each result part is rounded to double when it is stored.
Complex stored(Real re, Real im) { return {static_cast<double>(re), static_cast<double>(im)}; }

}  // namespace

double cx_abs(Complex a) {
  return static_cast<double>(std::sqrt(Real(a.re) * a.re + Real(a.im) * a.im));
}

double cx_phase(Complex a) {
  Real re = a.re, im = a.im;
  if (std::fabs(re) < kPhaseRealZero)
    return static_cast<double>(im < -kPhaseRealZero ? -kPi / 2 : kPi / 2);
  Real theta = std::atan(im / re);
  if (re < 0) theta -= kPi;
  return static_cast<double>(theta);
}

double cx_arg(Complex a) {
  Real re = a.re, im = a.im;
  if (std::fabs(re) < kPhaseRealZero) {
    if (im == 0) return 0.0;
    return static_cast<double>(im > 0 ? kPi / 2 : -kPi / 2);
  }
  Real theta = std::atan(im / re);
  if (re < 0) theta += im >= 0 ? kPi : -kPi;
  return static_cast<double>(theta);
}

double polar_re(Complex p) { return static_cast<double>(Real(p.re) * std::cos(Real(p.im))); }

double polar_im(Complex p) { return static_cast<double>(Real(p.re) * std::sin(Real(p.im))); }

void cx_to_polar(Complex a, Complex& p) { p = {cx_abs(a), cx_arg(a)}; }

void cx_from_polar(Complex p, Complex& a) { a = {polar_re(p), polar_im(p)}; }

void cx_sqrt(Complex a, Complex& r) {
  Real m = std::sqrt(Real(cx_abs(a)));
  Real h = Real(cx_arg(a)) * 0.5L;
  r = stored(m * std::cos(h), m * std::sin(h));
}

void roots_to_polar(uint8_t n, RootList roots, RootList& out) {
  for (int i = 1; i <= n; ++i) cx_to_polar(roots[i], out[i]);
}

void roots_from_polar(uint8_t n, PolarFlags flags, RootList polar, RootList& out) {
  for (int i = 1; i <= n; ++i) {
    if (!flags[i]) continue;
    Complex x;
    cx_from_polar(polar[i], x);
    if (std::fabs(Real(x.re)) * kPolarRealRatio > std::fabs(Real(x.im))) x.im = 0.0;
    out[i] = x;
  }
}
