#include "numeric/freq_crossings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Real = long double;

// Samples per decade of the band. The frequencies of the poles and zeros are sampled as
// well, so a narrow resonance is not stepped over.
constexpr int kSamplesPerDecade = 40;
// The widest band sampled, as the ratio of its ends.
constexpr double kWidestBand = 1e12;
// Narrowing a crossing: at most this many steps, until the bracket is this narrow in ln w.
constexpr int kMaxNarrowing = 100;
constexpr Real kNarrowEnough = 1e-13L;
// A sample this close to the target (in tolerances), nearer than its neighbours and on
// their side, may be next to a point where the curve touches the target.
constexpr Real kTouchReach = 100;
// Golden-section steps looking for the touch.
constexpr int kTouchSteps = 60;

struct Sample {
  double w;
  Real lw;  // ln w
  Real f;   // measure - target
};

class Curve {
 public:
  Curve(const FreqSystem& s, FreqMeasure m, Real target) : s_(s), m_(m), target_(target) {}
  // The measure at w, as freq_eval gives it, without the part the other measure needs.
  Sample at(double w) const {
    Sample x;
    x.w = w;
    x.lw = std::log(Real(w));
    Complex G{0, 0};
    const bool has_value = s_.discrete
        ? (tf_value_unit_circle(s_.poles, s_.zeros, s_.pole_count, s_.zero_count, s_.gain, w,
                                s_.sample_time, G), true)
        : tf_value_poly(s_.den, s_.num, Complex{0.0, w}, G);
    if (m_ == FreqMeasure::gain_db)
      x.f = Real(gain_db(has_value ? cx_abs(G) : 1.0)) - target_;
    else
      x.f = Real(cx_phase(G)) - target_;
    return x;
  }
  FreqCrossing crossing(const Sample& x) const { return {x.w, freq_eval(s_, x.w)}; }
  Sample at_log(Real lw) const { return at(static_cast<double>(std::exp(lw))); }
  Real tolerance() const { return m_ == FreqMeasure::gain_db ? kGainOnTarget : kPhaseOnTarget; }

 private:
  const FreqSystem& s_;
  FreqMeasure m_;
  Real target_;
};

// The grid: log-spaced from lo to hi, with the frequencies where the poles and zeros
// act (|p| on the imaginary axis, arg p / T on the unit circle) added.
std::vector<double> grid(const FreqSystem& s, double lo, double hi) {
  std::vector<double> w;
  const Real decades = std::log10(Real(hi) / lo);
  const int n = std::max(2, static_cast<int>(std::ceil(decades * kSamplesPerDecade)) + 1);
  const Real step = std::pow(Real(hi) / lo, 1.0L / (n - 1));
  Real x = lo;
  for (int k = 0; k < n; ++k, x *= step) w.push_back(static_cast<double>(x));
  w.back() = hi;
  auto add_root = [&](Complex p) {
    const Real f = s.discrete ? std::fabs(std::atan2(Real(p.im), Real(p.re))) / s.sample_time
                              : std::hypot(Real(p.re), Real(p.im));
    if (f > lo && f < hi) w.push_back(static_cast<double>(f));
  };
  for (int k = 1; k <= s.pole_count && k <= RootList::size(); ++k) add_root(s.poles[k]);
  for (int k = 1; k <= s.zero_count && k <= RootList::size(); ++k) add_root(s.zeros[k]);
  std::sort(w.begin(), w.end());
  return w;
}

// a and b on opposite sides: the crossing between them, by false position with the
// Illinois correction on ln w; the sample nearest the target.
Sample narrow(const Curve& c, Sample a, Sample b) {
  Real fa = a.f, fb = b.f;
  for (int k = 0; k < kMaxNarrowing; ++k) {
    if (std::fabs(b.lw - a.lw) <= kNarrowEnough * (1 + std::fabs(a.lw))) break;
    Real lw = (a.lw * fb - b.lw * fa) / (fb - fa);
    const Real lo = std::min(a.lw, b.lw), hi = std::max(a.lw, b.lw);
    if (!(lw > lo && lw < hi)) lw = (lo + hi) / 2;
    const Sample m = c.at_log(lw);
    if (m.f == 0) return m;
    if ((m.f < 0) != (fb < 0)) {
      a = b;
      fa = fb;
    } else {
      fa /= 2;
    }
    b = m;
    fb = m.f;
  }
  return std::fabs(a.f) < std::fabs(b.f) ? a : b;
}

// The point between a and b (ln w) nearest the target, by golden section on |f|.
Sample nearest_between(const Curve& c, Real a, Real b) {
  const Real g = (std::sqrt(5.0L) - 1) / 2;
  Sample x1 = c.at_log(b - g * (b - a)), x2 = c.at_log(a + g * (b - a));
  for (int k = 0; k < kTouchSteps; ++k) {
    if (std::fabs(x1.f) < std::fabs(x2.f)) {
      b = x2.lw;
      x2 = x1;
      x1 = c.at_log(b - g * (b - a));
    } else {
      a = x1.lw;
      x1 = x2;
      x2 = c.at_log(a + g * (b - a));
    }
  }
  return std::fabs(x1.f) < std::fabs(x2.f) ? x1 : x2;
}

bool same_side(Real a, Real b) { return (a < 0) == (b < 0) && a != 0 && b != 0; }

void add(FreqCrossingList& list, const Curve& c, const Sample& s) {
  if (list.count < kMaxFreqCrossings) list.item[list.count++] = c.crossing(s);
}

}  // namespace

FreqCrossingList freq_crossings(const FreqSystem& sys, FreqMeasure measure, double target,
                                double lo, double hi, bool top_counts) {
  FreqCrossingList list;
  // A band without finite, positive ends (a discrete system without a sampling time)
  // holds no crossing; nor does one wider than the grid is meant for.
  if (!(lo > 0 && hi > lo && std::isfinite(hi) && hi / lo <= kWidestBand)) return list;
  const Curve c(sys, measure, target);
  const Real tol = c.tolerance();
  const std::vector<double> w = grid(sys, lo, hi);
  Sample before = c.at(w[0]), prev = before, cur = before;
  for (size_t i = 1; i < w.size(); ++i) {
    cur = c.at(w[i]);
    if (prev.f == 0 && i > 1) {
      add(list, c, prev);
    } else if (prev.f != 0 && cur.f != 0 && !same_side(prev.f, cur.f)) {
      // A jump across the target (a pole on the axis, the phase turning over) narrows to
      // a point still far from it.
      const Sample x = narrow(c, prev, cur);
      if (std::fabs(x.f) <= tol) add(list, c, x);
    } else if (i > 1 && same_side(before.f, prev.f) && same_side(prev.f, cur.f) &&
               std::fabs(prev.f) <= std::fabs(before.f) && std::fabs(prev.f) <= std::fabs(cur.f) &&
               std::fabs(prev.f) <= kTouchReach * tol) {
      const Sample x = nearest_between(c, before.lw, cur.lw);
      if (std::fabs(x.f) <= tol) add(list, c, x);
    }
    before = prev;
    prev = cur;
  }
  const bool top_already = list.count > 0 && list.item[list.count - 1].w >= hi * (1 - 1e-9);
  if (top_counts && std::fabs(cur.f) <= tol && !top_already) add(list, c, cur);
  return list;
}
