// Asymptote breaks, the default frequency range and the straight-line Bode curves.
#include <algorithm>
#include <cmath>

#include "freqresp/freq_data.h"
#include "freqresp/freq_points.h"

namespace {

// A root this close to the origin (and exactly real) adds to the slope from the start
// instead of making a break; a real part above it puts a root in the right half plane.
constexpr long double kOriginRootTol = 0.00001L;
// Slope changes per unit of ln ω: 20 dB per decade for a real root, 40 for a pair.
constexpr long double kRealAmpSlope = 8.6859L;
constexpr long double kPairAmpSlope = 17.3718L;
// 45° per unit of ln 10: the phase slope of a real root's transition over two decades.
constexpr long double kPhaseSlope = 19.543252L;
// Narrowest phase transition (in decades), for an undamped pair.
constexpr long double kMinHalfWidth = 0.00001L;
// The phase asymptote is brought back into (-270°, 90°] where it leaves that range by
// more than this.
constexpr long double kWrapSlack = 0.01L;

struct Break {
  long double omega;
  long double change;  // change of slope at omega
};

// Up to five zeros and five poles: one amplitude break and two phase breaks each.
struct Breaks {
  int origin_count = 0;  // zeros minus poles at the origin
  Break amp[10];
  int amp_count = 0;
  Break phase[20];
  int phase_count = 0;
};

// sign: +1 for zeros, -1 for poles. shift: 1 for a discrete system, whose roots are
// looked at from z = 1.
void add_roots(const RootList& roots, int n, int sign, long double shift, Breaks& b) {
  for (int i = 1; i <= n; ++i) {
    const long double re = roots[i].re - shift;
    const long double im = roots[i].im;
    const bool pair = im != 0;
    if (std::fabs(re) <= kOriginRootTol && !pair) {
      b.origin_count += sign;
      continue;
    }
    long double wb, d;
    if (pair) {
      wb = std::sqrt(re * re + im * im);
      d = std::fabs(re) / wb;
    } else {
      wb = std::fabs(re);
      d = 1;
    }
    b.amp[b.amp_count++] = Break{wb, sign * (pair ? kPairAmpSlope : kRealAmpSlope)};
    const long double h = std::max(kMinHalfWidth, d * (1 + (1 - d * d) * 0.35L));
    const long double f = std::pow(10.0L, h);
    long double slope = sign * kPhaseSlope * (pair ? 2 / h : 1);
    if (re > kOriginRootTol) slope = -slope;
    b.phase[b.phase_count++] = Break{wb / f, slope};
    b.phase[b.phase_count++] = Break{wb * f, -slope};
    if (pair) ++i;  // its conjugate follows it
  }
}

Breaks breaks_of(const SystemRecord& sys) {
  Breaks b;
  const long double shift = sys.discrete ? 1 : 0;
  add_roots(sys.zeros, sys.zero_count, +1, shift, b);
  add_roots(sys.poles, sys.pole_count, -1, shift, b);
  auto by_omega = [](const Break& l, const Break& r) { return l.omega < r.omega; };
  std::stable_sort(b.amp, b.amp + b.amp_count, by_omega);
  std::stable_sort(b.phase, b.phase + b.phase_count, by_omega);
  return b;
}

// A polyline from (x_lo, y0) with slope0, turning at each break, ending at x_hi.
void broken_line(FreqCurve& c, long double x_lo, long double x_hi, long double y0,
                 long double slope0, const Break* br, int n) {
  c = FreqCurve{};
  long double x = x_lo, y = y0, slope = slope0;
  curve_push(c, freq_point(x, y));
  for (int i = 0; i < n; ++i) {
    const long double xb = std::log(br[i].omega);
    y += slope * (xb - x);
    x = xb;
    curve_push(c, freq_point(x, y));
    slope += br[i].change;
  }
  y += slope * (x_hi - x);
  curve_push(c, freq_point(x_hi, y));
}

void insert_point(FreqCurve& c, int at, FreqPoint p) {
  if (c.count >= kFreqSamples) return;
  for (int k = c.count; k >= at; --k) c.points[k + 1] = c.points[k];
  c.points[at] = p;
  ++c.count;
}

// Where the phase first runs past `limit` (below it when going down), a vertical jump
// to the other end of the range is put in at the crossing and the rest moved by 360°.
void wrap_once(FreqCurve& c, bool downward) {
  const long double edge = downward ? -270 : 90;
  const long double other = downward ? 90 : -270;
  const long double shift = downward ? 360 : -360;
  int i = 1;
  for (; i <= c.count; ++i) {
    const long double y = c.points[i].y;
    if (downward ? y < edge - kWrapSlack : y > edge + kWrapSlack) break;
  }
  if (i > c.count) return;
  if (i == 1) {
    // Already outside at the start: no crossing to draw, the whole line moves.
    for (int k = 1; k <= c.count; ++k) c.points[k].y = static_cast<float>(c.points[k].y + shift);
    return;
  }
  const long double x1 = c.points[i - 1].x, y1 = c.points[i - 1].y;
  const long double x2 = c.points[i].x, y2 = c.points[i].y;
  const long double xc = x1 + (edge - y1) * (x2 - x1) / (y2 - y1);
  for (int k = i; k <= c.count; ++k) c.points[k].y = static_cast<float>(c.points[k].y + shift);
  insert_point(c, i, freq_point(xc, other));
  insert_point(c, i, freq_point(xc, edge));
}

}  // namespace

double round_significant(double x, int n) {
  const long double L = std::log10(static_cast<long double>(x));
  long double e = std::trunc(L);
  if (L < 0) e -= 1;
  return static_cast<double>(std::roundl(std::pow(10.0L, L - e + n - 1)) *
                             std::pow(10.0L, e - n + 1));
}

namespace {

// The bottom of a discrete range whose breaks all lie beyond π/T, as a share of π/T
// rounded to one digit.
constexpr double kBandFallbackShare = 0.01;

}  // namespace

FreqRange freq_default_range(const SystemRecord& sys) {
  const Breaks b = breaks_of(sys);
  long double lowest = 1, highest = 1;  // a single break at 1 rad/s when there is none
  if (b.amp_count > 0) {
    lowest = b.amp[0].omega;
    highest = b.amp[b.amp_count - 1].omega;
  }
  if (sys.discrete) {
    const long double T = sys.sample_time;
    const double top = static_cast<double>(M_PIl / T);
    const double bottom = round_significant(static_cast<double>(lowest / T), 1) * 0.1;
    // Roots far outside the unit circle put the lowest break beyond π/T; the range
    // then reaches two decades below the top instead of running backwards.
    if (bottom >= top) return FreqRange{round_significant(top, 1) * kBandFallbackShare, top};
    return FreqRange{bottom, top};
  }
  return FreqRange{round_significant(static_cast<double>(lowest), 1) * 0.1,
                   static_cast<double>(10 * highest)};
}

void freq_asymptotes(const SystemRecord& sys, double omega_lo, double omega_hi,
                     FreqData& data) {
  data.amplitude_asymptote = FreqCurve{};
  data.phase_asymptote = FreqCurve{};
  if (sys.discrete) return;
  const Breaks b = breaks_of(sys);
  const long double x_lo = std::log(static_cast<long double>(omega_lo));
  const long double x_hi = std::log(static_cast<long double>(omega_hi));

  const long double slope0 = b.origin_count * kRealAmpSlope;
  const long double y0 = b.origin_count * x_lo * kRealAmpSlope +
                         db_of(std::fabs(static_cast<long double>(sys.bode_gain)));
  broken_line(data.amplitude_asymptote, x_lo, x_hi, y0, slope0, b.amp, b.amp_count);

  long double phase0 = b.origin_count * 90.0L;
  if (sys.bode_gain < 0) phase0 -= 180;
  broken_line(data.phase_asymptote, x_lo, x_hi, phase0, 0, b.phase, b.phase_count);
  wrap_once(data.phase_asymptote, true);
  wrap_once(data.phase_asymptote, false);
  wrap_once(data.phase_asymptote, true);
}
