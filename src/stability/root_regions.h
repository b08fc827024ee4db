#pragma once
#include <cstdint>

#include "numeric/roots.h"

// The roots of a polynomial from the root finder, counted by region: the check beside a
// Routh array or a Jury table, which must come to the same counts.

// A root within this fraction of its modulus (plus one) of the imaginary axis or of the
// unit circle is counted on it.
constexpr double kRegionTolerance = 1e-6;

struct RootRegions {
  RootList roots{};
  uint8_t count = 0;
  bool failed = false;  // the root finder did not converge: no counts to compare
  uint8_t unstable = 0;  // Re s > 0, or |z| > 1
  uint8_t boundary = 0;  // on the imaginary axis, or on the unit circle
  uint8_t stable = 0;
};

RootRegions root_regions(const CoeffList& coeffs, bool discrete);
