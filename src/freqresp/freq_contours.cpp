// Closed-loop contours (M and N circles, the unit circle) in the Nyquist plane and
// their Nichols images.
#include <algorithm>
#include <cmath>

#include "freqresp/freq_data.h"
#include "freqresp/freq_points.h"

namespace {

// |M| this close to 1 gives the straight line Re G = -0.5 instead of a circle.
constexpr long double kUnitMLow = 0.99L, kUnitMHigh = 1.01L;
// N this close to -180° gives the real axis.
constexpr long double kStraightNLow = -181, kStraightNHigh = -179;
// The N contour in the Nichols plane runs down to this level.
constexpr float kNContourFloorDb = -100;
// Phase jumps between neighbouring image points that mean the phase range wrapped
// (about 360°) or that the circle passed the origin (about 180°).
constexpr float kWrapJump = 330, kOriginJump = 170;

// cos and sin of the angles (q - 1)·π/20, q = 1..10, of the first quarter of a circle;
// every circle uses the same ten.
struct QuarterTurn {
  long double cs[11], sn[11];
  QuarterTurn() {
    for (int q = 1; q <= 10; ++q) {
      const long double th = (q - 1) * M_PIl / 20;
      cs[q] = std::cos(th);
      sn[q] = std::sin(th);
    }
  }
};

// 41 points of the circle, starting at angle 0 and going round once; point 41 closes it.
void circle_points(long double a, long double b, long double rho, FreqCurve& c) {
  static const QuarterTurn turn;
  c = FreqCurve{};
  c.count = kContourPoints;
  for (int q = 1; q <= 10; ++q) {
    const long double cs = turn.cs[q], sn = turn.sn[q];
    c.points[q] = freq_point(a + rho * cs, b + rho * sn);
    c.points[q + 10] = freq_point(a - rho * sn, b + rho * cs);
    c.points[q + 20] = freq_point(a - rho * cs, b - rho * sn);
    c.points[q + 30] = freq_point(a + rho * sn, b - rho * cs);
  }
  c.points[41] = c.points[1];
}

Complex as_complex(FreqPoint p) { return Complex{p.x, p.y}; }

// The Nichols image of a closed curve of 41 points. Where the phase wraps between two
// neighbours the image is opened there (40 points, starting after the jump), so that no
// line is drawn across the plot; otherwise it stays closed.
void circle_image(const FreqCurve& circle, FreqCurve& image) {
  FreqPoint img[kContourPoints + 1];
  for (int q = 1; q < kContourPoints; ++q) img[q] = nichols_point(as_complex(circle.points[q]));
  // The closing point is the first one again.
  img[kContourPoints] = circle.points[kContourPoints].x == circle.points[1].x &&
                                circle.points[kContourPoints].y == circle.points[1].y
                            ? img[1]
                            : nichols_point(as_complex(circle.points[kContourPoints]));
  int jump = 0;
  for (float limit : {kWrapJump, kOriginJump}) {
    for (int q = 1; q < kContourPoints && jump == 0; ++q)
      if (std::fabs(img[q + 1].x - img[q].x) > limit) jump = q;
    if (jump != 0) break;
  }
  image = FreqCurve{};
  if (jump == 0) {
    for (int q = 1; q <= kContourPoints; ++q) curve_push(image, img[q]);
    return;
  }
  for (int q = jump + 1; q < kContourPoints; ++q) curve_push(image, img[q]);
  for (int q = 1; q <= jump; ++q) curve_push(image, img[q]);
}

void m_contour(double M, const FreqLimits& lim, FreqCurve& nyq, FreqCurve& nic) {
  const long double m = std::fabs(static_cast<long double>(M));
  if (m > kUnitMLow && m < kUnitMHigh) {
    // Re G = -0.5, from far above the plot down to the axis and mirrored below it.
    const long double top = std::exp(0.115L * std::max(std::fabs(lim.amp_min), std::fabs(lim.amp_max)));
    nyq = FreqCurve{};
    nic = FreqCurve{};
    nyq.count = nic.count = kContourPoints;
    nyq.points[1] = freq_point(-0.5L, top);
    for (int k = 2; k <= 21; ++k) nyq.points[k] = freq_point(-0.5L, 3 * (1 - (k - 1) / 20.0L));
    for (int k = 1; k <= 21; ++k) nic.points[k] = nichols_point(as_complex(nyq.points[k]));
    for (int j = 1; j <= 20; ++j) {
      const FreqPoint up = nyq.points[21 - j];
      nyq.points[21 + j] = FreqPoint{up.x, -up.y};
      const FreqPoint img = nic.points[21 - j];
      nic.points[21 + j] = FreqPoint{-360 - img.x, img.y};
    }
    return;
  }
  const long double m2 = static_cast<long double>(M) * M - 1;
  circle_points(-static_cast<long double>(M) * M / m2, 0, M / m2, nyq);
  circle_image(nyq, nic);
}

// The part of the N circle's image that runs from (-180°, 0 dB) to (N, -100 dB); its
// ends are put exactly there. When no point lies beyond the far end (the circle's
// samples stop short of the origin), that end is added after the last point.
void n_image_cut(const FreqCurve& image, float n_deg, FreqCurve& out) {
  const bool from_minus_180 = n_deg >= -180;
  const float first_phase = from_minus_180 ? -180 : n_deg;
  const float last_phase = from_minus_180 ? n_deg : -180;
  const FreqPoint at_first = from_minus_180 ? FreqPoint{-180, 0} : FreqPoint{n_deg, kNContourFloorDb};
  const FreqPoint at_last = from_minus_180 ? FreqPoint{n_deg, kNContourFloorDb} : FreqPoint{-180, 0};
  out = FreqCurve{};
  int s = 1;
  while (s <= image.count && !(image.points[s].x > first_phase)) ++s;
  if (s > image.count) return;
  curve_push(out, at_first);
  for (int k = s + 1; k <= image.count; ++k) {
    if (image.points[k].x > last_phase) break;
    curve_push(out, image.points[k]);
  }
  curve_push(out, at_last);
}

void n_contour(double N, const FreqLimits& lim, FreqCurve& nyq, FreqCurve& nic) {
  nyq = FreqCurve{};
  nic = FreqCurve{};
  if (N > kStraightNLow && N < kStraightNHigh) {
    curve_push(nyq, freq_point(lim.re_min, 0));
    curve_push(nyq, freq_point(0, 0));
    curve_push(nyq, freq_point(lim.re_max, 0));
    curve_push(nic, freq_point(-180, 0));
    curve_push(nic, freq_point(-180, lim.amp_min / 2));
    curve_push(nic, freq_point(-180, lim.amp_min));
    return;
  }
  const long double t = std::tan(static_cast<long double>(N) * M_PIl / 180);
  circle_points(-0.5L, 0.5L / t, 0.5L * std::sqrt(1 + 1 / (t * t)), nyq);
  FreqCurve image;
  circle_image(nyq, image);
  n_image_cut(image, static_cast<float>(N), nic);
}

}  // namespace

void freq_contours_build(const FreqSettings& settings, FreqData& data) {
  data.m_contour_nyquist = data.m_contour_nichols = FreqCurve{};
  data.n_contour_nyquist = data.n_contour_nichols = FreqCurve{};
  data.unit_circle_nyquist = data.unit_circle_nichols = FreqCurve{};
  if (settings.m_value != 0)
    m_contour(settings.m_value, data.limits, data.m_contour_nyquist, data.m_contour_nichols);
  if (settings.n_value != 0)
    n_contour(settings.n_value, data.limits, data.n_contour_nyquist, data.n_contour_nichols);
  if (settings.unit_circle) {
    circle_points(0, 0, 1, data.unit_circle_nyquist);
    circle_image(data.unit_circle_nyquist, data.unit_circle_nichols);
  }
}
