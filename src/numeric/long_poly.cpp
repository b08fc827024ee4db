/*
 * Does arithmetic on sixteen-coefficient polynomials in long double and finds their complex roots.
 * The degree is never stored: degree() looks for the highest coefficient that is not exactly 0,
 * and multiplication, division and root finding take their loop bounds from it. Rounding residue
 * left in a high coefficient therefore counts as a real term until drop_noise clears it.
 */
#include "numeric/long_poly.h"

#include <cmath>

namespace {

// Corrections below this fraction of a root's size end the iteration.
constexpr long double kRootStep = 1e-16L;
constexpr int kRootIterations = 400;
constexpr int kPolishSteps = 3;

}  // namespace

int LongPoly::degree() const {
  for (int k = kSize - 1; k >= 0; --k)
    if (c[k] != 0) return k;
  return -1;
}

int LongPoly::lowest() const {
  for (int k = 0; k < kSize; ++k)
    if (c[k] != 0) return k;
  return -1;
}

long double LongPoly::max_abs() const {
  long double m = 0;
  for (long double v : c) m = std::fmax(m, std::fabs(v));
  return m;
}

LongComplex LongPoly::at(LongComplex x) const {
  LongComplex v = 0;
  for (int k = kSize - 1; k >= 0; --k) v = v * x + c[k];
  return v;
}

long double LongPoly::at(long double x) const {
  long double v = 0;
  for (int k = kSize - 1; k >= 0; --k) v = v * x + c[k];
  return v;
}

LongPoly LongPoly::derivative() const {
  LongPoly d;
  for (int k = 1; k < kSize; ++k) d.c[k - 1] = k * c[k];
  return d;
}
LongPoly operator+(const LongPoly& a, const LongPoly& b) {
  LongPoly r;
  for (int k = 0; k < LongPoly::kSize; ++k) r.c[k] = a.c[k] + b.c[k];
  return r;
}

LongPoly operator-(const LongPoly& a, const LongPoly& b) {
  LongPoly r;
  for (int k = 0; k < LongPoly::kSize; ++k) r.c[k] = a.c[k] - b.c[k];
  return r;
}

// Powers from x^16 up have no entry and are dropped, so the degrees of the factors may add up to
// at most 15.
LongPoly operator*(const LongPoly& a, const LongPoly& b) {
  LongPoly r;
  const int da = a.degree(), db = b.degree();
  for (int i = 0; i <= da; ++i)
    for (int j = 0; j <= db && i + j < LongPoly::kSize; ++j) r.c[i + j] += a.c[i] * b.c[j];
  return r;
}

LongPoly operator*(long double k, const LongPoly& a) {
  LongPoly r;
  for (int i = 0; i < LongPoly::kSize; ++i) r.c[i] = k * a.c[i];
  return r;
}

LongPoly shift_down(const LongPoly& a, int k) {
  LongPoly r;
  for (int i = k; i < LongPoly::kSize; ++i) r.c[i - k] = a.c[i];
  return r;
}

LongPoly drop_noise(const LongPoly& a, long double tolerance) {
  LongPoly r = a;
  const long double limit = tolerance * a.max_abs();
  for (long double& v : r.c)
    if (std::fabs(v) <= limit) v = 0;
  return r;
}

// q must be a different object from a and b, because it is cleared before they are read. For x^2 -
// 1 by x - 1, k = 2 gives q = x and r = x - 1, then k = 1 gives q = x + 1 and r = 0.
bool divide(const LongPoly& a, const LongPoly& b, LongPoly& q, LongPoly& r) {
  const int db = b.degree();
  q = LongPoly();
  r = a;
  if (db < 0) return false;
  for (int k = r.degree(); k >= db; k = r.degree()) {
    const long double t = r.c[k] / b.c[db];
    q.c[k - db] = t;
    for (int j = 0; j <= db; ++j) r.c[k - db + j] -= t * b.c[j];
    // Set exactly, since a rounding residue here would keep degree() at k and the loop would not
    // advance.
    r.c[k] = 0;
  }
  return true;
}

std::vector<LongComplex> long_poly_roots(const LongPoly& p_in, bool& converged) {
  converged = true;
  const int n = p_in.degree();
  std::vector<LongComplex> z;
  if (n <= 0) return z;
  LongPoly p;
  for (int k = 0; k <= n; ++k) p.c[k] = p_in.c[k] / p_in.c[n];  // monic: same roots
  const LongPoly dp = p.derivative();
  // Start on a circle of the roots' size (Cauchy's bound), turned off the real axis so
  // that no start sits on a symmetry line.
  long double bound = 0;
  // For x^2 - 4 this gives 4^(1/2) = 2, the size of both roots.
  for (int k = 0; k < n; ++k) bound = std::fmax(bound, std::pow(std::fabs(p.c[k]), 1.0L / (n - k)));
  if (bound == 0) bound = 1;
  for (int k = 0; k < n; ++k) z.push_back(std::polar(bound, 0.4L + 2 * M_PIl * k / n));
  int it = 0;
  for (; it < kRootIterations; ++it) {
    long double largest = 0;
    for (int i = 0; i < n; ++i) {
      const LongComplex v = p.at(z[i]);
      if (v == LongComplex(0)) continue;
      const LongComplex ratio = v / dp.at(z[i]);
      // The sum over the other estimates pushes this one away from them, so two do not settle on
      // the same simple root. Estimates already moved in this sweep enter with their new values.
      LongComplex sum = 0;
      for (int j = 0; j < n; ++j)
        if (j != i) sum += 1.0L / (z[i] - z[j]);
      const LongComplex step = ratio / (1.0L - ratio * sum);
      // Coinciding estimates or a zero derivative can make the step infinite or NaN; the estimate
      // then stays put for this sweep.
      if (!std::isfinite(step.real()) || !std::isfinite(step.imag())) continue;
      z[i] -= step;
      largest = std::fmax(largest, std::abs(step) / (1 + std::abs(z[i])));
    }
    if (largest < kRootStep) break;
  }
  if (it == kRootIterations) converged = false;
  for (LongComplex& r : z)
    for (int s = 0; s < kPolishSteps; ++s) {
      // Plain Newton steps, each root on its own; a zero derivative, as at an exact multiple root,
      // ends them.
      const LongComplex d = dp.at(r);
      if (std::abs(d) == 0) break;
      const LongComplex step = p.at(r) / d;
      if (!std::isfinite(step.real()) || !std::isfinite(step.imag())) break;
      r -= step;
    }
  return z;
}
