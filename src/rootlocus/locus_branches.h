#pragma once
#include <cstdint>

#include "numeric/complex.h"
#include "numeric/roots.h"

// The branches of the root locus: the roots of den + K·num for K from 0 towards +∞ (or
// −∞ for the complementary locus), found by the system root finder on a gain grid that
// is refined where a root moves fast, and followed from sample to sample by nearest
// continuation, so that a branch keeps its colour.

constexpr int kLocusSamples = 480;
constexpr int kLocusBranches = 4;

struct LocusBranches {
  uint8_t branch_count = 0;  // the closed loop's degree for a general K
  int count = 0;             // samples, in the order of |K|
  double gain[kLocusSamples] = {};
  Complex root[kLocusSamples][kLocusBranches] = {};
  // A branch is absent where it is at infinity (the degree of den + K·num drops, or at
  // K = 0 where there are more zeros than poles).
  bool present[kLocusSamples][kLocusBranches] = {};
  bool failed = false;  // the root finder did not converge at some gain
  double gain_end = 0;  // the last |K| of the grid
  double scale = 1;     // the size of the interesting part of the plane
};

// sign +1 for K >= 0, −1 for the complementary locus.
LocusBranches locus_branches(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m,
                             int sign);

// The closed-loop roots at one gain, sorted as the system keeps its roots.
uint8_t locus_roots_at(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m, double k,
                       RootList& roots, bool& failed);
