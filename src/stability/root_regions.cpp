/*
 * Counts the roots by their signed distance from the stability boundary, testing the tolerance
 * band first so that a root close to it counts as neither stable nor unstable.
 */
#include "stability/root_regions.h"

#include <cmath>

RootRegions root_regions(const CoeffList& coeffs, bool discrete) {
  RootRegions r;
  poly_roots(coeffs, r.roots, r.count, r.failed);
  for (int i = 1; i <= r.count; ++i) {
    const Complex z = r.roots[i];
    const double modulus = std::hypot(z.re, z.im);
    const double distance = discrete ? modulus - 1 : z.re;
    const double band = kRegionTolerance * (1 + modulus);
    if (std::fabs(distance) <= band)
      ++r.boundary;
    else if (distance > 0)
      ++r.unstable;
    else
      ++r.stable;
  }
  return r;
}
