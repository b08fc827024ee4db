#include "timeresp/time_samples.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Times and ranges are typed in decimals that binary reals hold only nearly: a sample
// time that equals the range up to this relative amount does not lie beyond it.
constexpr long double kTimeSlack = 1e-9L;

// A time or value as a plot point holds it: beyond the largest float it is infinite, as
// the conversion would not say by itself.
float plot_value(long double v) {
  if (v > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (v < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

bool beyond(long double t, double range) {
  return t > range + kTimeSlack * std::fabs(static_cast<long double>(range));
}

int16_t sample_step(int16_t last_sample, int divisor) {
  const int step = last_sample / divisor + 1;
  return static_cast<int16_t>(step < 1 ? 1 : step);
}

}  // namespace

int16_t table_sample_step(int16_t last_sample) { return sample_step(last_sample, kTableRows - 1); }
int16_t plot_sample_step(int16_t last_sample) { return sample_step(last_sample, kPlotPoints); }

int table_samples(int16_t last_sample, double T, double range, int16_t samples[kTableRows]) {
  const int step = table_sample_step(last_sample);
  int n = 0;
  while (n < kTableRows) {
    const int k = n * step;
    samples[n++] = static_cast<int16_t>(k);
    if (beyond(static_cast<long double>(k) * T, range)) break;
  }
  return n;
}

int time_plot_points(ResponseExpansion& ex, double range, PointArray& points) {
  if (!ex.discrete) {
    const long double dt = static_cast<long double>(range) / kPlotPoints;
    for (int i = 0; i < kPlotPoints; ++i) {
      const double t = static_cast<double>(i * dt);
      points.point(i + 1) = {plot_value(t), plot_value(response_at_time(ex, t))};
    }
    return kPlotPoints;
  }
  discrete_prepare(ex, range);
  const int step = plot_sample_step(ex.last_sample);
  int n = 0;
  while (n < kPlotPoints) {
    const int k = n * step;
    if (k > std::numeric_limits<int16_t>::max()) break;
    const long double t = static_cast<long double>(k) * ex.sample_time;
    points.point(n + 1) = {plot_value(t),
                           plot_value(response_at_sample(ex, static_cast<int16_t>(k)))};
    ++n;
    // A range shorter than two samples still gives a curve that can be drawn.
    if (beyond(t, range) && n >= kMinCurvePoints) break;
  }
  return n;
}

bool plot_points_drawable(const PointArray& points, int n) {
  if (n < 1) return false;
  float t_min = points.point(1).x, t_max = t_min;
  for (int i = 1; i <= n; ++i) {
    const PlotPoint& p = points.point(i);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    t_min = std::min(t_min, p.x);
    t_max = std::max(t_max, p.x);
  }
  return t_min < t_max;
}

int star_points(const PointArray& curve, int count, PointArray& marks) {
  int m = 0;
  for (int i = kStarSpacing; i <= count && i <= kPointCapacity; i += kStarSpacing)
    marks.point(++m) = curve.point(i);
  return m;
}
