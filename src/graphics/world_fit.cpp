#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/plot_error.h"
#include "graphics/plot_windows.h"
#include "graphics/point_array.h"

namespace {

struct Range {
  long double lo, hi;
};

// Widens a data range by a factor: about its centre, or away from the end that stays
// (the lower end for a positive factor, the upper for a negative one).
Range widen(Range r, bool symmetric, double factor) {
  const long double f = std::fabs(static_cast<long double>(factor));
  if (symmetric) {
    return {(r.hi * (1 - f) + r.lo * (f + 1)) * 0.5L, (r.hi * (f + 1) + r.lo * (1 - f)) * 0.5L};
  }
  if (factor > 0) return {r.lo, r.lo + f * (r.hi - r.lo)};
  return {r.hi - f * (r.hi - r.lo), r.hi};
}

}  // namespace

void world_fit(int k, const PointArray& points, int n, bool symmetric_x, bool symmetric_y,
               double factor_x, double factor_y) {
  n = std::abs(n);
  if (n < 2) return plot_error(kProcWorldFit, kPlotTooFewPoints);
  if (k < 1 || k > kWorldCount) return plot_error(kProcWorldFit, kPlotBadIndex);
  // The array holds no more than its capacity; a larger count would read past it.
  if (n > kPointCapacity) return plot_error(kProcWorldFit, kPlotBadValue);
  const PointArray copy = points;
  Range x{copy.point(1).x, copy.point(1).x}, y{copy.point(1).y, copy.point(1).y};
  for (int i = 2; i <= n; ++i) {
    x.lo = std::min<long double>(x.lo, copy.point(i).x);
    x.hi = std::max<long double>(x.hi, copy.point(i).x);
    y.lo = std::min<long double>(y.lo, copy.point(i).y);
    y.hi = std::max<long double>(y.hi, copy.point(i).y);
  }
  x = widen(x, symmetric_x, factor_x);
  y = widen(y, symmetric_y, factor_y);
  if (world_store(k, static_cast<double>(x.lo), static_cast<double>(y.lo),
                  static_cast<double>(x.hi), static_cast<double>(y.hi))) {
    world_select(k);
  }
}
