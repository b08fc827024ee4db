#include "numeric/roots.h"

#include <algorithm>
#include <cmath>

#include "numeric/root_polish.h"

namespace {

using Real = long double;

// Coefficients at the top of the list up to this size do not count towards the degree.
constexpr Real kLeadingZero = 1e-10L;
// A constant term below kOriginRootBase^degree means a root at exactly 0.
constexpr Real kOriginRootBase = 1e-4L;
// Corrections of one root, searching and polishing together.
constexpr int kMaxCorrections = 15;
// A Laguerre step below this (times the root's size, where that is above 1), or a
// polynomial value below kValueConverged, ends the search. The value is that of the
// polynomial divided by its leading coefficient, so the scale the coefficients were typed
// in does not decide what is a root.
constexpr Real kStepConverged = 1e-5L;
constexpr Real kValueConverged = 1e-9L;
// Above this the value and derivatives are scaled down before the Laguerre step.
constexpr Real kScaleAbove = 1e9L;
// A Laguerre denominator below this gives no correction at all (and so no convergence).
// It is a floor for the unscaled derivatives: scaling them down for a large value must
// not put a polynomial with large roots under it.
constexpr Real kTinyDenominator = 1e-10L;
// A root whose imaginary part is at most this is taken as real, when its real part is a
// root of the polynomial (a small imaginary part can also belong to a close pair).
constexpr Real kRealRootImag = 0.001L;

// A real root is tried as a repeated one up to this multiplicity.
constexpr int kMaxRealMultiplicityFound = 5;
// The root finder works on up to 9 coefficients and 8 roots.
constexpr int kWorkDegree = 8;
using WorkPoly = double[kWorkDegree + 1];
using WorkRoots = OneBasedArray<Complex, kWorkDegree>;

Complex real_part(double x) { return {x, 0.0}; }
using root_polish::LComplex;

// Value p of the degree-n polynomial c at x, and the value and first two derivatives
// multiplied by one scale factor that keeps them in range. The Laguerre step is
// homogeneous in the three, so the scale changes only the size of the numbers. The
// search runs in extended precision throughout; only its iterates are doubles.
struct Evaluation {
  LComplex p, sp, sp1, sp2;
  Real scale;
};

Evaluation poly_eval_d2(const WorkPoly& c, int n, Complex at) {
  const LComplex x{at.re, at.im};
  // Horner's scheme for p, p' and p''/2 together.
  LComplex p{c[n], 0}, d1{0, 0}, d2{0, 0};
  for (int j = n - 1; j >= 0; --j) {
    d2 = d2 * x + d1;
    d1 = d1 * x + p;
    p = p * x + LComplex{c[j], 0};
  }
  Evaluation e;
  e.p = p;
  Real s = 1;
  if (std::fabs(p.re) > kScaleAbove || std::fabs(p.im) > kScaleAbove)
    s = std::fabs(p.re) > std::fabs(p.im) ? 1 / p.re : 1 / p.im;
  e.scale = s;
  e.sp = s * p;
  e.sp1 = s * d1;
  e.sp2 = (2 * s) * d2;
  return e;
}

// The principal square root: real part never negative, as cx_sqrt gives it.
LComplex principal_sqrt(LComplex a) {
  if (a.re == 0 && a.im == 0) return {0, 0};
  const Real t = std::sqrt((root_polish::modulus(a) + std::fabs(a.re)) / 2);
  if (a.re >= 0) return {t, a.im / (2 * t)};
  return {std::fabs(a.im) / (2 * t), a.im >= 0 ? t : -t};
}

// Laguerre's correction for a degree-n polynomial from its (scaled) value and
// derivatives; the larger of the two denominators keeps the step small and stable.
LComplex laguerre_step(int n, const Evaluation& e) {
  const Real f1 = (n - 1) * (n - 1), f2 = n * (n - 1);
  const LComplex r = principal_sqrt(f1 * (e.sp1 * e.sp1) - f2 * (e.sp * e.sp2));
  const LComplex a = e.sp1 + r, b = e.sp1 - r;
  const Real ma = root_polish::modulus(a), mb = root_polish::modulus(b);
  const LComplex denominator = mb >= ma ? b : a;
  if (std::max(ma, mb) < kTinyDenominator * std::fabs(e.scale)) return {0, 0};
  return (Real(n) * e.sp) / denominator;
}

// Iterates from x0 towards a root of the degree-n polynomial c. count is shared by the
// caller between searching and polishing one root.
void laguerre_iterate(int n, const WorkPoly& c, Complex x0, Complex& x, int& count,
                      bool& converged) {
  x = x0;
  converged = false;
  Evaluation e = poly_eval_d2(c, n, x);
  while (count < kMaxCorrections && !converged) {
    ++count;
    const LComplex dx = laguerre_step(n, e);
    x = {static_cast<double>(x.re - dx.re), static_cast<double>(x.im - dx.im)};
    e = poly_eval_d2(c, n, x);
    // No correction at all means the step could not be formed, not that it is done.
    const bool stepped = dx.re != 0 || dx.im != 0;
    const Real size = std::max(Real(1), Real(cx_abs(x)));
    converged = (stepped && root_polish::modulus(dx) < kStepConverged * size) ||
                root_polish::modulus(e.p) < kValueConverged;
  }
}

// Divides the degree-m polynomial c by (x - r), and for a complex r also by (x - conj r),
// lowering m accordingly. The quotient is formed in complex arithmetic and its real
// parts are kept.
void poly_deflate(int& m, WorkPoly& c, Complex r) {
  Complex q[kWorkDegree + 1] = {};
  q[m - 1] = real_part(c[m]);
  for (int j = m - 1; j >= 1; --j) {
    cx_mul(q[j], r, q[j - 1]);
    cx_add(q[j - 1], real_part(c[j]), q[j - 1]);
  }
  --m;
  for (int j = 0; j <= m; ++j) c[j] = q[j].re;

  // A linear remainder has no room for a second, conjugate factor.
  if (std::fabs(Real(r.im)) <= kRealRootImag || m < 1) return;
  Complex r_conj;
  cx_conj(r, r_conj);
  Complex s[kWorkDegree + 1] = {};
  s[m - 1] = q[m];
  for (int j = m - 1; j >= 1; --j) {
    cx_mul(s[j], r_conj, s[j - 1]);
    cx_add(s[j - 1], q[j], s[j - 1]);
  }
  --m;
  for (int j = 0; j <= m; ++j) c[j] = s[j].re;
}

// Whether a root found with a small imaginary part stands for a real root: its real part
// is a root (simple or repeated) of p0, rather than the middle of a close complex pair.
bool stands_for_real_root(const root_polish::Poly& p0, Complex z, int remaining) {
  if (z.im == 0.0) return true;
  const root_polish::LComplex x{z.re, 0};
  if (root_polish::is_root(p0, x, 1)) return true;
  for (int m = 1; m <= remaining && m <= kMaxRealMultiplicityFound; ++m)
    if (root_polish::is_root(p0, root_polish::refine(p0, x, m), m)) return true;
  return false;
}

// All k roots of p0 into r[1..k], the first one found at r[k]. Each root is searched on
// the deflated polynomial and then polished on p0 itself, so rounding errors of the
// deflation do not pile up. exact: p0 as it was before rounding to doubles.
void roots_extract(const WorkPoly& p0, const root_polish::Poly& exact, int k, WorkRoots& r,
                   bool& failed) {
  WorkPoly w;
  for (int j = 0; j <= kWorkDegree; ++j) w[j] = p0[j];
  int m = k;
  while (m > 0) {
    int count = 0;
    bool converged = false;
    laguerre_iterate(m, w, Complex{0.0, 0.1}, r[m], count, converged);
    if (m < k) laguerre_iterate(k, p0, r[m], r[m], count, converged);
    // The last root of a real polynomial is real; a complex one here has no slot for its
    // conjugate.
    if (m == 1 || (std::fabs(Real(r[m].im)) <= kRealRootImag &&
                   stands_for_real_root(exact, r[m], m))) {
      r[m].im = 0.0;
    } else {
      cx_conj(r[m], r[m - 1]);
    }
    poly_deflate(m, w, r[m]);
    if (!converged) failed = true;
  }
}

// Degree, roots at the origin and the remaining roots of an up to degree-8 polynomial.
void poly_roots8(WorkPoly& c, WorkRoots& r, int& d, bool& failed) {
  failed = false;
  r = WorkRoots{};
  d = 0;
  for (int k = kWorkDegree; k >= 1; --k) {
    if (std::fabs(Real(c[k])) > kLeadingZero) {
      d = k;
      break;
    }
  }
  if (d == 0) return;
  // The roots do not change; the tests of size below then mean the same at every scale.
  // The roots are settled on the quotient in extended precision, before it is rounded.
  const WorkPoly typed = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]};
  const double lead = c[d];
  for (int j = 0; j <= d; ++j) c[j] = static_cast<double>(Real(c[j]) / lead);

  Real tol = kOriginRootBase;
  if (d > 1) tol = std::exp(d * std::log(kOriginRootBase));
  int k = d;
  while (std::fabs(Real(c[0])) < tol && k > 0) {
    --k;
    for (int i = 0; i <= k; ++i) c[i] = c[i + 1];
  }
  // r[k+1..d] stay exactly 0: the roots split off at the origin.
  if (k == 0) return;
  root_polish::Poly exact;
  exact.n = k;
  for (int j = 0; j <= k; ++j) exact.c[j] = Real(typed[j + d - k]) / lead;
  roots_extract(c, exact, k, r, failed);
  if (!root_polish::settle(exact, &r[1], k)) failed = true;
}

}  // namespace

void poly_roots(const CoeffList& coeffs, RootList& roots, uint8_t& degree, bool& failed) {
  WorkPoly c = {};
  for (int k = 0; k <= 5; ++k) c[k] = coeffs[k];
  roots = RootList{};

  WorkRoots r;
  int d = 0;
  poly_roots8(c, r, d, failed);
  // A repeated root came out as a small cluster; settling made it exactly repeated, as
  // the partial-fraction expansion needs it. A search that ran out of range leaves 0 in
  // place of a value no screen or file could hold.
  for (int i = 1; i <= d; ++i) {
    roots[i] = r[i];
    if (!std::isfinite(r[i].re) || !std::isfinite(r[i].im)) {
      roots[i] = Complex{0.0, 0.0};
      failed = true;
    }
  }
  degree = static_cast<uint8_t>(d);
}
