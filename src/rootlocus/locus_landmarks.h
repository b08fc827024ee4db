#pragma once
#include <cstdint>

#include "numeric/complex.h"
#include "numeric/roots.h"

// The landmarks of the root locus of den + K·num = 0 (the closed loop of G = num/den with
// a controller gain K and unity feedback), each computed from the polynomials, not read
// off the curves: the open-loop poles and zeros, the asymptotes, the points where
// branches leave or join the real axis, the crossings of the stability boundary (the
// imaginary axis, or the unit circle for z), the angles of departure and arrival at
// complex poles and zeros, and the gains for which the loop is stable.

constexpr int kLocusBreaks = 8;
constexpr int kLocusCrossings = 10;
constexpr int kLocusAngles = 8;
constexpr int kLocusStableRanges = 6;

struct LocusBreak {
  Complex point{};
  double gain = 0;
  bool breakaway = false;  // branches leave the real axis here (else they arrive)
};

struct LocusCrossing {
  Complex point{};    // on the imaginary axis (s) or the unit circle (z), Im >= 0
  double gain = 0;
  double omega = 0;   // rad/s
};

struct LocusAngle {
  Complex root{};     // the complex pole or zero (the one with Im > 0)
  double degrees = 0; // direction of the branch there, in (-180, 180]
  bool departure = true;  // at a pole (else arrival at a zero)
};

struct LocusGainRange {
  double lo = 0, hi = 0;
  bool hi_unbounded = false;
};

struct LocusLandmarks {
  bool negative = false;  // the complementary locus (K < 0) too
  RootList poles{}, zeros{};
  uint8_t pole_count = 0, zero_count = 0;
  // n − m branches go to infinity (m − n come from it when m > n) along straight lines
  // from the centroid.
  int8_t asymptote_count = 0;
  double centroid = 0;
  double asymptote_degrees[4] = {};
  uint8_t break_count = 0;
  LocusBreak breaks[kLocusBreaks];
  uint8_t crossing_count = 0;
  LocusCrossing crossings[kLocusCrossings];
  uint8_t angle_count = 0;
  LocusAngle angles[kLocusAngles];
  // Gains K > 0 (and K < 0 with negative) for which every closed-loop pole is stable.
  uint8_t stable_count = 0;
  LocusGainRange stable[kLocusStableRanges];
  bool failed = false;  // a landmark polynomial's roots did not converge
};

// den, num ascending with their degrees; the poles and zeros as the system holds them.
LocusLandmarks locus_landmarks(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m,
                               const RootList& poles, const RootList& zeros, bool discrete,
                               double sample_time, bool negative);

// Stable: every root of den + K·num inside the left half-plane (inside the unit circle).
bool locus_stable_at(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m, double k,
                     bool discrete);
