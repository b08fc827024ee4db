#include "system/system_record.h"

#include <cmath>

SystemRecord current_system;
SystemRecord work_system;

namespace {

using Real = long double;

// A coefficient below this is zero when the lowest-order terms are looked for.
constexpr Real kCoeffZero = 1e-35L;
// A polynomial whose coefficients sum to less than this vanishes at z = 1.
constexpr Real kVanishesAtOne = 1e-10L;
// The numerator gives up after this many factors (z - 1) and counts none.
constexpr int kMaxNumeratorFactors = 5;

bool coeff_is_zero(double x) { return std::fabs(Real(x)) < kCoeffZero; }

bool is_zero_polynomial(const CoeffList& c, int degree) {
  for (int k = 0; k <= degree && k <= 5; ++k)
    if (!coeff_is_zero(c[k])) return false;
  return true;
}

// A polynomial G = 0 or a denominator that is 0 everywhere has no type and no gain.
void no_type(SystemRecord& s) {
  s.type_number = 0;
  s.error_constant = 0.0;
}

void normalise_continuous(SystemRecord& s) {
  int i = 0;
  while (i <= 5 && coeff_is_zero(s.den[i])) ++i;
  const int top = s.zero_count < 5 ? s.zero_count : 5;
  int j = 0;
  while (j <= top && coeff_is_zero(s.num[j])) ++j;
  if (i > 5 || j > top) return no_type(s);
  s.type_number = static_cast<int16_t>(i - j);
  s.error_constant = static_cast<double>(Real(s.num[j]) / s.den[i]);
}

// A polynomial in the scratch list with its degree and its value at z = 1.
struct Scratch {
  CoeffList c;
  int degree;
  Real sum() const {
    Real s = 0;
    for (int k = 0; k <= degree; ++k) s += c[k];
    return s;
  }
  // Synthetic division by (z - 1) of a polynomial that vanishes at 1.
  void divide_by_z_minus_one() {
    const CoeffList p = c;
    const int d = degree;
    for (int k = d; k <= 5; ++k) c[k] = 0.0;
    c[d - 1] = p[d];
    for (int k = d - 2; k >= 0; --k) c[k] = static_cast<double>(Real(c[k + 1]) + p[k + 1]);
    degree = d - 1;
  }
};

// Divides out factors (z - 1) while the polynomial vanishes at 1 (a constant cannot be
// divided any further) and at most max_factors times; returns how many were divided out
// and leaves the value at 1 of what remains in value.
int divide_out_z_minus_one(Scratch& p, int max_factors, Real& value) {
  int factors = 0;
  value = p.sum();
  while (std::fabs(value) < kVanishesAtOne && p.degree > 0 && factors < max_factors) {
    p.divide_by_z_minus_one();
    ++factors;
    value = p.sum();
  }
  return factors;
}

void normalise_discrete(SystemRecord& s) {
  const int zc = s.zero_count < 5 ? s.zero_count : 5;
  const int pc = s.pole_count < 5 ? s.pole_count : 5;
  if (is_zero_polynomial(s.num, zc) || is_zero_polynomial(s.den, pc)) return no_type(s);

  Scratch num{s.num, zc};
  Real at_one_num = 0;
  int zeros_at_one = divide_out_z_minus_one(num, kMaxNumeratorFactors, at_one_num);
  if (zeros_at_one >= kMaxNumeratorFactors) zeros_at_one = 0;

  Scratch den{s.den, pc};
  Real at_one_den = 0;
  const int poles_at_one = divide_out_z_minus_one(den, 5, at_one_den);
  if (at_one_den == 0) return no_type(s);

  s.type_number = static_cast<int16_t>(poles_at_one - zeros_at_one);
  Real k = at_one_num / at_one_den;
  // Kv = (1/T)·lim (z-1)G(z), Ka = (1/T²)·lim (z-1)²G(z), ...
  for (int n = 0; n < s.type_number; ++n) k /= s.sample_time;
  for (int n = 0; n < -s.type_number; ++n) k *= s.sample_time;
  s.error_constant = static_cast<double>(k);
}

}  // namespace

void system_copy(const SystemRecord& from, SystemRecord& to) { to = from; }

FreqSystem freq_system_of(const SystemRecord& s) {
  return {s.discrete, s.den,        s.num,           s.poles, s.zeros,
          s.pole_count, s.zero_count, s.root_locus_gain, s.sample_time};
}

void system_normalise() {
  if (work_system.discrete)
    normalise_discrete(work_system);
  else
    normalise_continuous(work_system);
}

void system_record_init() {
  current_system = SystemRecord{};
  work_system = SystemRecord{};
}
