#include <cmath>

#include "numeric/roots.h"

namespace {

using Real = long double;

// Two entries are conjugates when both parts agree to this.
constexpr Real kConjugateMatch = 1e-9L;
// A pole or zero with an imaginary part below this is stored as real.
constexpr Real kStoredRealImag = 0.005L;
// A coefficient below this is zero when the gain of the time-constant form is taken.
constexpr Real kGainCoeffZero = 1e-35L;

}  // namespace

void roots_sort(RootList& roots) {
  constexpr int n = RootList::size();
  double re[n + 1], im[n + 1];
  for (int i = 1; i <= n; ++i) {
    re[i] = roots[i].re;
    im[i] = roots[i].im;
    roots[i] = {0.0, 0.0};
  }

  int j = 1;
  for (int i = 1; i <= n && j <= n; ++i) {
    if (im[i] == 0.0) continue;
    roots[j] = {re[i], im[i]};
    re[i] = im[i] = 0.0;
    for (int k = i + 1; k <= n; ++k) {
      if (std::fabs(Real(im[k]) + roots[j].im) < kConjugateMatch &&
          std::fabs(Real(re[k]) - roots[j].re) < kConjugateMatch) {
        if (j < n) cx_conj(roots[j], roots[j + 1]);
        re[k] = im[k] = 0.0;
        break;
      }
    }
    j += 2;
  }

  // Real roots ascending; of equal values the later entry is taken first, which makes
  // no difference to the result.
  for (int k = j; k <= n; ++k) {
    int best = 0;
    for (int i = 1; i <= n; ++i) {
      if (re[i] != 0.0 && (best == 0 || re[i] <= re[best])) best = i;
    }
    if (best == 0) continue;
    roots[k].re = re[best];
    re[best] = 0.0;
  }
}

void poly_from_roots(const RootList& roots, uint8_t n, CoeffList& coeffs) {
  Complex p[6] = {{1.0, 0.0}};
  for (int i = 1; i <= n && i <= RootList::size(); ++i) {
    for (int j = 5; j >= 0; --j) {
      Complex t;
      cx_mul(roots[i], p[j], t);
      const Complex lower = j > 0 ? p[j - 1] : Complex{0.0, 0.0};
      cx_sub(lower, t, p[j]);
    }
  }
  for (int j = 0; j <= 5; ++j) coeffs[j] = p[j].re;
}

namespace {

void clear_small_imaginary(RootList& roots) {
  for (int i = 1; i <= RootList::size(); ++i)
    if (std::fabs(Real(roots[i].im)) < kStoredRealImag) roots[i].im = 0.0;
}

bool is_zero_polynomial(const CoeffList& c) {
  for (double x : c)
    if (std::fabs(Real(x)) >= kGainCoeffZero) return false;
  return true;
}

// Gain of the time-constant form: ratio of the lowest non-zero coefficients. Without any
// non-zero denominator coefficient there is no such gain and bode_gain keeps its value.
void time_constant_gain(const CoeffList& den, const CoeffList& num, double& bode_gain) {
  int i = 0;
  while (i < 5 && std::fabs(Real(num[i])) < kGainCoeffZero) ++i;
  int j = 0;
  while (j <= 5 && std::fabs(Real(den[j])) < kGainCoeffZero) ++j;
  if (j > 5) return;
  bode_gain = static_cast<double>(Real(num[i]) / den[j]);
}

}  // namespace

void pole_zero_convert(RootList& poles, RootList& zeros, uint8_t& pole_count, uint8_t& zero_count,
                       CoeffList& den, CoeffList& num, double& root_locus_gain, double& bode_gain,
                       bool& failed) {
  poly_roots(den, poles, pole_count, failed);
  // A denominator that is 0 everywhere has no roots to find and no gain to divide by.
  if (!failed && is_zero_polynomial(den)) failed = true;
  if (!failed) {
    clear_small_imaginary(poles);
    poly_roots(num, zeros, zero_count, failed);
  }
  if (!failed) {
    clear_small_imaginary(zeros);
    root_locus_gain = static_cast<double>(Real(num[zero_count]) / den[pole_count]);
    roots_sort(poles);
    poly_from_roots(poles, pole_count, den);
    roots_sort(zeros);
    poly_from_roots(zeros, zero_count, num);
    for (double& x : num) x = static_cast<double>(Real(root_locus_gain) * x);
  }
  time_constant_gain(den, num, bode_gain);
}
