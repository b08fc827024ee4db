// The frequency searches: the secant over ln w that has always given the screens their
// frequencies, checked against every crossing the band holds.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "numeric/freq_crossings.h"
#include "numeric/tf_eval.h"

namespace {

using Real = long double;

// The secant searches: at most this many passes.
constexpr int kMaxPasses = 10;
// Two amplitudes (dB) or phases (rad) closer than this give no usable secant.
constexpr Real kSecantFlat = 1e-5L;
// Bounds on the next ln w: beyond them the secant has run away.
constexpr Real kGainLogBound = 75.0L;
constexpr Real kPhaseLogBound = 15.0L;
// The phase search gives up above this multiple of its reference frequency.
constexpr Real kPhaseSearchReach = 15.0L;
// The band of a continuous system.
constexpr double kHighestFrequency = 10000.0;
constexpr double kLowestFrequency = 0.001;
// A discrete band reaches down to this fraction of its top, or to kLowestFrequency.
constexpr double kDiscreteBandDepth = 1e-6;
// The secant's answer stands for a crossing the scan found when their frequencies are
// within this in ln w (the secant ends one step past the tolerance, the scan narrows
// much further).
constexpr Real kSameCrossing = 0.01L;

// The next ln w of a secant through (ln w0, y0) and (ln w1, y1) towards target.
Real secant_log(Real w0, Real w1, Real y0, Real y1, Real target) {
  const Real l0 = std::log(w0), l1 = std::log(w1);
  return l1 + (target - y1) * (l1 - l0) / (y1 - y0);
}

struct Secant {
  bool ok = false;
  double w = 0, phase = 0;
  FreqEvalResult last{};
};

Secant gain_secant(const FreqSystem& sys, Real target, double w1, double w0, double top) {
  Secant r;
  double lo = w0, hi = w1;
  Real l1 = 0;
  int pass = 0;
  bool stalled = false;
  do {
    r.last = freq_eval(sys, lo);
    const Real l0 = gain_db(r.last.mag);
    r.last = freq_eval(sys, hi);
    l1 = gain_db(r.last.mag);
    r.phase = r.last.phase;
    if (std::fabs(l1 - l0) < kSecantFlat) {
      stalled = true;
    } else {
      const Real x = secant_log(lo, hi, l0, l1, target);
      if (std::fabs(x) > kGainLogBound) {
        pass = kMaxPasses;  // runaway: this pass is the last, without success
      } else {
        lo = hi;
        hi = static_cast<double>(std::min(std::exp(x), Real(top)));
      }
    }
    ++pass;
  } while (!(std::fabs(l1 - target) < kGainOnTarget || pass > kMaxPasses || stalled));
  r.ok = pass <= kMaxPasses && !stalled;
  r.w = std::max(hi, kLowestFrequency);
  return r;
}

Secant phase_secant(const FreqSystem& sys, Real target, double w1, double w0, Real reach,
                    double top) {
  Secant r;
  double lo = w0, hi = w1;
  Real p1 = 0;
  int pass = 0;
  bool stalled = false;
  do {
    r.last = freq_eval(sys, lo);
    const Real p0 = r.last.phase;
    r.last = freq_eval(sys, hi);
    p1 = r.last.phase;
    if (std::fabs(p1 - p0) < kSecantFlat) {
      stalled = true;
    } else {
      const Real x = secant_log(lo, hi, p0, p1, target);
      if (std::fabs(x) > kPhaseLogBound) {
        stalled = true;
      } else {
        lo = hi;
        hi = static_cast<double>(std::min(std::exp(x), Real(top)));
      }
    }
    ++pass;
  } while (!(std::fabs(p1 - target) < kPhaseOnTarget || pass > kMaxPasses || hi > reach || stalled));
  r.ok = pass <= kMaxPasses && hi <= reach && !stalled;
  r.w = hi;
  r.phase = static_cast<double>(p1);
  return r;
}

// What the search reports before looking: a degenerate system, or start frequencies
// that give no search. found means: go on.
FreqSearchResult precheck(const FreqSystem& sys, double w1, double w0) {
  FreqSearchResult r;
  r.w = w1;
  if (w1 > 0) {
    r.last = freq_eval(sys, w1);
    if (r.last.degenerate) {
      r.status = FreqSearchStatus::degenerate;
      return r;
    }
  }
  r.status = (w0 > 0 && w1 > 0 && w0 != w1) ? FreqSearchStatus::found : FreqSearchStatus::not_found;
  return r;
}

// The crossing chosen, reported as the secant found it where the secant reached that
// same crossing (so a search that always worked gives what it always gave).
FreqSearchResult report(const FreqCrossing& chosen, const Secant& secant) {
  FreqSearchResult r;
  r.status = FreqSearchStatus::found;
  if (secant.ok && std::fabs(std::log(Real(secant.w) / chosen.w)) <= kSameCrossing) {
    r.w = secant.w;
    r.phase = secant.phase;
    r.last = secant.last;
  } else {
    r.w = chosen.w;
    r.phase = chosen.at.phase;
    r.last = chosen.at;
  }
  return r;
}

}  // namespace

double freq_band_top(const FreqSystem& sys) {
  return sys.discrete ? std::numbers::pi / sys.sample_time : kHighestFrequency;
}

double freq_band_bottom(const FreqSystem& sys) {
  return sys.discrete ? std::min(kLowestFrequency, kDiscreteBandDepth * freq_band_top(sys))
                      : kLowestFrequency;
}

FreqSearchResult freq_for_gain(const FreqSystem& sys, double target_db, double w1, double w0) {
  FreqSearchResult r = precheck(sys, w1, w0);
  if (!r.found()) return r;
  const double top = freq_band_top(sys);
  const FreqCrossingList all = freq_crossings(sys, FreqMeasure::gain_db, target_db,
                                              freq_band_bottom(sys), top, sys.discrete);
  if (all.count == 0) {
    r.status = FreqSearchStatus::not_found;
    return r;
  }
  // The smallest phase margin decides stability.
  const FreqCrossing* chosen = &all.item[0];
  for (int k = 1; k < all.count; ++k)
    if (all.item[k].at.phase < chosen->at.phase) chosen = &all.item[k];
  return report(*chosen, gain_secant(sys, target_db, w1, w0, top));
}

FreqSearchResult freq_for_phase(const FreqSystem& sys, double target_phase, double w1, double w0,
                                double w_ref) {
  FreqSearchResult r = precheck(sys, w1, w0);
  if (!r.found()) return r;
  const Real reach = kPhaseSearchReach * w_ref;
  const double band_top = freq_band_top(sys);
  const double top = static_cast<double>(std::min(Real(band_top), reach));
  const FreqCrossingList all =
      freq_crossings(sys, FreqMeasure::phase, target_phase, freq_band_bottom(sys), top,
                     sys.discrete && top == band_top);
  if (all.count == 0) {
    r.status = FreqSearchStatus::not_found;
    return r;
  }
  const Real l1 = std::log(Real(w1));
  const FreqCrossing* chosen = &all.item[0];
  for (int k = 1; k < all.count; ++k)
    if (std::fabs(std::log(Real(all.item[k].w)) - l1) < std::fabs(std::log(Real(chosen->w)) - l1))
      chosen = &all.item[k];
  return report(*chosen, phase_secant(sys, target_phase, w1, w0, reach, band_top));
}
