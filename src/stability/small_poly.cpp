/*
 * Does the arithmetic on fixed-size coefficient arrays; no degree is stored, so it is found again
 * by a scan for non-zero coefficients.
 */
#include "stability/small_poly.h"

SmallPoly operator+(const SmallPoly& a, const SmallPoly& b) {
  SmallPoly r;
  for (int k = 0; k < SmallPoly::kSize; ++k) r.c[k] = a.c[k] + b.c[k];
  return r;
}

SmallPoly operator-(const SmallPoly& a, const SmallPoly& b) {
  SmallPoly r;
  for (int k = 0; k < SmallPoly::kSize; ++k) r.c[k] = a.c[k] - b.c[k];
  return r;
}

SmallPoly operator*(const SmallPoly& a, const SmallPoly& b) {
  SmallPoly r;
  const int da = a.degree(), db = b.degree();
  // Terms above x^15 are dropped. A zero factor has degree -1, so nothing is added and the product
  // stays zero.
  for (int i = 0; i <= da; ++i)
    for (int j = 0; j <= db && i + j < SmallPoly::kSize; ++j) r.c[i + j] += a.c[i] * b.c[j];
  return r;
}

SmallPoly operator*(long double k, const SmallPoly& a) {
  SmallPoly r;
  for (int i = 0; i < SmallPoly::kSize; ++i) r.c[i] = k * a.c[i];
  return r;
}

SmallPoly shift_down(const SmallPoly& a, int k) {
  SmallPoly r;
  for (int i = k; i < SmallPoly::kSize; ++i) r.c[i - k] = a.c[i];
  return r;
}

SmallPoly drop_noise(const SmallPoly& a, long double tolerance) {
  SmallPoly r = a;
  const long double limit = tolerance * a.max_abs();
  for (long double& v : r.c)
    if (std::fabs(v) <= limit) v = 0;
  return r;
}

bool divide(const SmallPoly& a, const SmallPoly& b, SmallPoly& q, SmallPoly& r) {
  const int db = b.degree();
  q = SmallPoly();
  r = a;
  if (db < 0) return false;
  for (int k = r.degree(); k >= db; k = r.degree()) {
    const long double t = r.c[k] / b.c[db];
    q.c[k - db] = t;
    for (int j = 0; j <= db; ++j) r.c[k - db + j] -= t * b.c[j];
    // Rounding may leave a residue in the term just cancelled. An exact 0 makes the degree fall on
    // each pass, which is what ends the loop.
    r.c[k] = 0;
  }
  return true;
}
