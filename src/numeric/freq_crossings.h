#pragma once
// Where a frequency curve meets a target value: the whole band sampled on a logarithmic
// grid, each change of sides narrowed down to the crossing. A secant started somewhere
// finds one crossing, or a point where the curve only tends to the target; this finds
// every crossing that exists and nothing else.
#include "numeric/tf_eval.h"

enum class FreqMeasure { gain_db, phase };

struct FreqCrossing {
  double w;
  FreqEvalResult at;
};

constexpr int kMaxFreqCrossings = 32;
struct FreqCrossingList {
  int count = 0;
  FreqCrossing item[kMaxFreqCrossings];
};

// The curve meets the target within this: amplitude in dB, phase in radians.
constexpr long double kGainOnTarget = 0.01L;
constexpr long double kPhaseOnTarget = 0.001L;

// Every w in [lo, hi] where the amplitude (dB) or the phase (cx_phase) of sys crosses
// target: where it changes sides, or touches the target inside the band. lo never
// counts (the curve there may only tend to the target); hi counts when it lies on the
// target and top_counts (the top of a discrete band, π/T, where the curve turns back on
// itself). Ascending in w.
FreqCrossingList freq_crossings(const FreqSystem& sys, FreqMeasure measure, double target,
                                double lo, double hi, bool top_counts);
