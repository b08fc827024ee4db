#pragma once
#include <cstdint>

#include "numeric/roots.h"
#include "system/system_record.h"
#include "timeresp/expansion.h"

// The z-transform of the samples x(kT) of a continuous response, made term by term
// from its partial fractions: X(z) = z·N(z)/D(z), D the monic product of (z - z_i)
// over the sampled poles. With the unit step as input, (z - 1)/z·X(z) is the
// step-invariant discrete equivalent of the system.

struct SampledResponse {
  // Images z = e^(pT) of the poles: the complex poles in the order of the expansion,
  // the distinct real poles by row, then the further copies of repeated real poles.
  RootList poles{};
  uint8_t pole_count = 0;
  CoeffList num{};  // N, ascending powers
  // Roots of N, then the zero at z = 0 of the factor z, in roots_sort order.
  RootList zeros{};
  uint8_t zero_count = 0;
  uint8_t num_degree = 0;  // degree of N as the root finder sees it
  double kpn = 0;  // leading coefficient of N: the factor of the pole-zero form
  double k = 0;    // ratio of the lowest non-vanishing coefficients of N and D
  bool roots_failed = false;
};

// Coefficients below this do not count as the lowest term of N or D, nor as the
// highest term of N shown.
constexpr double kCoeffVanish = 1e-10;

// The sampled poles and the numerator N (steps that need no root finding).
void sampled_poles(const ResponseExpansion& ex, double T, SampledResponse& s);
void sampled_numerator(const ResponseExpansion& ex, double T, SampledResponse& s);
// The roots of N with the zero at 0, and both gains. roots_failed when the root finder
// could not find them.
void sampled_zeros_and_gains(SampledResponse& s);
// All of it for a sampling time T (used as |T|).
void sample_response(const ResponseExpansion& ex, double T, SampledResponse& s);

// G(z) = (z - 1)/z · X(z) as a system record: the pole at z = 1 of the step and the
// zero at z = 0 of the factor z taken out. False, leaving g alone, when no sampled pole
// lies exactly at z = 1 (the response was not that of the unit step).
bool step_equivalent(const SampledResponse& s, double T, SystemRecord& g);
