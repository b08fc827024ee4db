#include "numeric/tf_eval.h"

#include <algorithm>
#include <cmath>

namespace {

using Real = long double;

// Exactly at a pole the divisor is 0; this stands in for it, so the value comes out very
// large (some 600 dB) instead of infinite and tables and plots stay finite.
constexpr Complex kPoleStandIn{1e-30, 0.0};
// The smallest modulus the amplitude is taken of: a value exactly at a zero is -600 dB.
constexpr Real kSmallestMagnitude = 1e-30L;

// The secant searches: at most this many passes; the highest frequency tried.
constexpr int kMaxPasses = 10;
constexpr Real kHighestFrequency = 10000.0L;
// Two amplitudes (dB) or phases (rad) closer than this give no usable secant.
constexpr Real kSecantFlat = 1e-5L;
// Close enough to the target: amplitude in dB, phase in radians.
constexpr Real kGainTolerance = 0.01L;
constexpr Real kPhaseTolerance = 0.001L;
// Bounds on the next ln w: beyond them the secant has run away.
constexpr Real kGainLogBound = 75.0L;
constexpr Real kPhaseLogBound = 15.0L;
// The phase search gives up above this multiple of its reference frequency.
constexpr Real kPhaseSearchReach = 15.0L;
// The amplitude search reports no frequency below this.
constexpr double kLowestGainFrequency = 0.001;

void divide_or_pole(Complex a, Complex b, Complex& r) {
  cx_div(a, b.re == 0.0 && b.im == 0.0 ? kPoleStandIn : b, r);
}

int first_nonzero(const CoeffList& c) {
  int i = 0;
  while (i <= 5 && c[i] == 0.0) ++i;
  return i;
}

// G at frequency w for s, into r.
void eval_at(const FreqSystem& s, Real w, FreqEvalResult& r, bool& degenerate) {
  if (s.discrete) {
    tf_eval_unit_circle(s.poles, s.zeros, s.pole_count, s.zero_count, s.gain,
                        static_cast<double>(w), s.sample_time, r.G, r.mag, r.phase);
    r.degenerate = false;
  } else {
    tf_eval_poly(s.den, s.num, Complex{0.0, static_cast<double>(w)}, r.G, r.mag, r.phase,
                 r.low_ratio, r.type, r.degenerate);
  }
  degenerate = r.degenerate;
}

// The next ln w of a secant through (ln w0, y0) and (ln w1, y1) towards target.
Real secant_log(Real w0, Real w1, Real y0, Real y1, Real target) {
  const Real l0 = std::log(w0), l1 = std::log(w1);
  return l1 + (target - y1) * (l1 - l0) / (y1 - y0);
}

}  // namespace

double gain_db(double mag) {
  return static_cast<double>(kDbPerLn * std::log(std::max(Real(mag), kSmallestMagnitude)));
}

void tf_eval_poly(const CoeffList& den, const CoeffList& num, Complex s, Complex& G, double& mag,
                  double& phase, double& low_ratio, int16_t& type, bool& degenerate) {
  const int i = first_nonzero(num);
  const int j = first_nonzero(den);
  degenerate = i > 5 || j > 5;
  if (!degenerate) low_ratio = static_cast<double>(Real(num[i]) / den[j]);
  type = static_cast<int16_t>(j - i);

  Complex power{1.0, 0.0};
  Complex ns{num[0], 0.0};
  Complex ds{den[0], 0.0};
  for (int k = 1; k <= 5; ++k) {
    Complex term;
    cx_mul(power, s, power);
    cx_scale(num[k], power, term);
    cx_add(ns, term, ns);
    cx_scale(den[k], power, term);
    cx_add(ds, term, ds);
  }

  if (degenerate) {
    mag = 1.0;
    return;
  }
  divide_or_pole(ns, ds, G);
  phase = cx_phase(G);
  mag = cx_abs(G);
}

void tf_eval_pz(const RootList& poles, const RootList& zeros, int16_t np, int16_t nz, double K,
                Complex s, Complex& G) {
  G = {1.0, 0.0};
  Complex factor;
  for (int k = std::min<int>(nz, RootList::size()); k >= 1; --k) {
    cx_sub(s, zeros[k], factor);
    cx_mul(factor, G, G);
  }
  for (int k = std::min<int>(np, RootList::size()); k >= 1; --k) {
    cx_sub(s, poles[k], factor);
    divide_or_pole(G, factor, G);
  }
  cx_scale(K, G, G);
}

void tf_eval_unit_circle(const RootList& poles, const RootList& zeros, uint8_t np, uint8_t nz,
                         double K, double w, double T, Complex& G, double& mag, double& phase) {
  const Real kappa = std::cos(Real(w) * T);
  const Complex z{static_cast<double>(kappa), static_cast<double>(std::sqrt(1 - kappa * kappa))};
  tf_eval_pz(poles, zeros, np, nz, K, z, G);
  mag = cx_abs(G);
  phase = cx_phase(G);
}

FreqSearchResult freq_for_gain(const FreqSystem& sys, double target_db, double w1, double w0) {
  FreqSearchResult r;
  double& w = r.w;
  double& phase = r.phase;
  bool& ok = r.ok;
  bool& degenerate = r.degenerate;
  degenerate = false;
  // ln w needs positive frequencies.
  if (!(w0 > 0 && w1 > 0)) {
    ok = false;
    w = w1;
    return r;
  }
  const Real target = target_db;
  double lo = w0, hi = w1;
  Real l1 = 0;
  int pass = 0;
  bool stalled = false;
  do {
    eval_at(sys, lo, r.last, degenerate);
    const Real l0 = gain_db(r.last.mag);
    eval_at(sys, hi, r.last, degenerate);
    l1 = gain_db(r.last.mag);
    phase = r.last.phase;

    if (std::fabs(l1 - l0) < kSecantFlat) {
      stalled = true;
    } else {
      const Real x = secant_log(lo, hi, l0, l1, target);
      if (std::fabs(x) > kGainLogBound) {
        pass = kMaxPasses;  // runaway: this pass is the last, without success
      } else {
        lo = hi;
        hi = static_cast<double>(std::min(std::exp(x), kHighestFrequency));
      }
    }
    ++pass;
  } while (!(std::fabs(l1 - target) < kGainTolerance || pass > kMaxPasses || stalled));

  ok = pass <= kMaxPasses && !stalled;
  w = std::max(hi, kLowestGainFrequency);
  return r;
}

FreqSearchResult freq_for_phase(const FreqSystem& sys, double target_phase, double w1, double w0,
                                double w_ref) {
  FreqSearchResult r;
  double& w = r.w;
  double& phase = r.phase;
  bool& ok = r.ok;
  bool& degenerate = r.degenerate;
  degenerate = false;
  if (!(w0 > 0 && w1 > 0)) {
    ok = false;
    w = w1;
    return r;
  }
  const Real target = target_phase;
  const Real reach = kPhaseSearchReach * w_ref;
  double lo = w0, hi = w1;
  Real p1 = 0;
  int pass = 0;
  bool stalled = false;
  do {
    eval_at(sys, lo, r.last, degenerate);
    const Real p0 = r.last.phase;
    eval_at(sys, hi, r.last, degenerate);
    p1 = r.last.phase;

    if (std::fabs(p1 - p0) < kSecantFlat) {
      stalled = true;
    } else {
      const Real x = secant_log(lo, hi, p0, p1, target);
      if (std::fabs(x) > kPhaseLogBound) {
        stalled = true;
      } else {
        lo = hi;
        hi = static_cast<double>(std::min(std::exp(x), kHighestFrequency));
      }
    }
    ++pass;
  } while (
      !(std::fabs(p1 - target) < kPhaseTolerance || pass > kMaxPasses || hi > reach || stalled));

  ok = pass <= kMaxPasses && hi <= reach && !stalled;
  w = hi;
  phase = static_cast<double>(p1);
  return r;
}
