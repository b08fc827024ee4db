#pragma once
#include <cstdint>

#include "numeric/roots.h"

// The gains K for which den + K·num is stable (all roots in the left half-plane, or
// inside the unit circle for a discrete system). The conditions of the Routh array's
// first column (for z: of the bilinear transform's array) are polynomials in K of
// degree <= 4; their real roots are the only gains where stability can change, so the
// answer is exact up to the root finder's accuracy: each interval between two such gains
// is tested at one inner point.

constexpr int kGainBreaks = 12;

struct GainInterval {
  double lo = 0, hi = 0;
  bool lo_unbounded = false, hi_unbounded = false;  // −∞ or +∞
};

enum class MarginKind : uint8_t {
  oscillation,  // a pair of roots on the imaginary axis (the unit circle) at omega
  at_rest,      // a root at s = 0 (z = 1)
  alternating,  // a root at z = −1: omega = π/T
  degree_drop,  // the leading coefficient vanishes: a root leaves through infinity
};

struct MarginalGain {
  double k = 0;
  double omega = 0;   // rad/s (rad per sample time for z)
  double omega2 = 0;  // a second, higher frequency where two pairs reach the boundary
  MarginKind kind = MarginKind::oscillation;
};

constexpr int kGainConditions = kGainBreaks / 2;

struct GainRange {
  bool negative_gains = false;  // K < 0 searched as well
  // The conditions, each a polynomial in K (ascending) that is positive where the loop
  // is stable: the leading coefficient, then the products of the first column
  // (Hurwitz determinants Δk), each divided by Δ(k−1) where that leaves no remainder
  // (the first-column entry itself, as a textbook writes it). For z they belong to the
  // bilinear transform's array.
  uint8_t condition_count = 0;
  CoeffList condition[kGainConditions]{};
  uint8_t condition_degree[kGainConditions] = {};
  uint8_t interval_count = 0;   // stable intervals, ascending
  GainInterval interval[kGainBreaks];
  uint8_t marginal_count = 0;   // the gains where stability changes
  MarginalGain marginal[kGainBreaks];
  bool failed = false;          // a condition's roots did not converge
};

// num and den in ascending powers; sample_time > 0 for a discrete system (ω in rad/s).
GainRange gain_range(const CoeffList& den, uint8_t den_degree, const CoeffList& num,
                     uint8_t num_degree, bool discrete, double sample_time, bool negative_gains);

// The characteristic polynomial den + K·num and its degree, a leading coefficient
// dropped where it cancels to within the arrays' sign tolerance.
void closed_loop_polynomial(const CoeffList& den, uint8_t den_degree, const CoeffList& num,
                            uint8_t num_degree, double k, CoeffList& out, uint8_t& degree);

// Stable in the sense of the Routh array (s) or of the Jury count (z).
bool polynomial_stable(const CoeffList& p, uint8_t degree, bool discrete);
