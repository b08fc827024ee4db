#pragma once
#include <cstdint>

// A value of a stability array as an exact fraction p/q, where the coefficients were
// short decimals: every entry is then a ratio of modest integers, which the continued
// fraction of the value finds. Only a fraction that gives the value back to the
// arithmetic's accuracy is taken.

constexpr int64_t kFractionMaxDenominator = 100000;
constexpr long double kFractionTolerance = 1e-12L;

struct Fraction {
  int64_t numerator = 0;
  int64_t denominator = 1;  // > 0
};

// False when no fraction with a denominator up to kFractionMaxDenominator gives v.
bool fraction_of(long double v, Fraction& out);
