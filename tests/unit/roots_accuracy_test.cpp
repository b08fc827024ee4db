// The root finder against exact roots: repeated and clustered roots, polynomials typed at
// a tiny scale, roots spread over many decades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "complex_near.h"
#include "numeric/roots.h"

namespace {

using Real = long double;

struct Found {
  RootList roots{};
  uint8_t degree = 99;
  bool failed = true;
};

Found find_roots(const CoeffList& c) {
  Found f;
  poly_roots(c, f.roots, f.degree, f.failed);
  return f;
}

// Coefficients of lead·∏(x - r), formed in extended precision and rounded once.
CoeffList expand(const std::vector<Complex>& roots, Real lead = 1) {
  Real re[6] = {1}, im[6] = {0};
  for (size_t i = 0; i < roots.size(); ++i) {
    for (int j = static_cast<int>(i) + 1; j >= 0; --j) {
      const Real lr = j > 0 ? re[j - 1] : 0, li = j > 0 ? im[j - 1] : 0;
      const Real pr = roots[i].re * re[j] - roots[i].im * im[j];
      const Real pi = roots[i].re * im[j] + roots[i].im * re[j];
      re[j] = lr - pr;
      im[j] = li - pi;
    }
  }
  CoeffList c{};
  for (size_t j = 0; j <= roots.size(); ++j) c[j] = static_cast<double>(lead * re[j]);
  return c;
}

// Each expected root matched by a distinct found root within rel·|root| (abs for 0).
testing::AssertionResult same_roots(const Found& f, std::vector<Complex> expected, double rel) {
  if (f.degree != expected.size())
    return testing::AssertionFailure() << "degree " << int(f.degree) << ", expected " << expected.size();
  for (int i = 1; i <= f.degree; ++i) {
    const Complex z = f.roots[i];
    auto it = std::find_if(expected.begin(), expected.end(), [&](Complex e) {
      const double tol = rel * std::max(std::hypot(e.re, e.im), 1e-300);
      return std::hypot(z.re - e.re, z.im - e.im) <= tol;
    });
    if (it == expected.end())
      return testing::AssertionFailure() << "root " << i << " (" << z.re << ", " << z.im
                                         << ") is none of the expected ones within " << rel;
    expected.erase(it);
  }
  return testing::AssertionSuccess();
}

struct ExactCase {
  std::string name;
  CoeffList coeffs;
  std::vector<Complex> roots;
  double rel;  // how close each root must come, relative to its size
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

class ExactRootsTest : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactRootsTest, EveryRootIsRight) {
  const ExactCase& c = GetParam();
  const Found f = find_roots(c.coeffs);
  EXPECT_FALSE(f.failed);
  EXPECT_TRUE(same_roots(f, c.roots, c.rel));
}

// A repeated root comes back exactly repeated and right to the last digits: rel 4e-16 is
// two units of the last place. The clustered and scaled cases have simple roots whose
// condition (sum of |c_k||r|^k over |r·p'(r)|) is at most some 1e4, so rounding the
// coefficients moves them by at most 1e4 · 1.1e-16 relative; 1e-11 leaves room for that.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactRootsTest,
    testing::Values(
        // (s + 0.1)²: 0.2 and 0.01 are not binary fractions; the finder alone stops at
        // -0.1000015.
        ExactCase{"DoubleAtMinusTenth", {0.01, 0.2, 1}, {{-0.1, 0}, {-0.1, 0}}, 4e-16},
        ExactCase{"DoubleAtMinusTwo", {4, 4, 1}, {{-2, 0}, {-2, 0}}, 4e-16},
        // (s + 1)³ and (s - 0.5)⁴, all coefficients exact
        ExactCase{"TripleAtMinusOne", {1, 3, 3, 1}, {{-1, 0}, {-1, 0}, {-1, 0}}, 4e-16},
        ExactCase{"QuadrupleAtHalf", {0.0625, -0.5, 1.5, -2, 1}, {{0.5, 0}, {0.5, 0}, {0.5, 0}, {0.5, 0}}, 4e-16},
        // (s + 0.1)³(s + 3): 0.3·s² + 0.03·s + 0.001 times (s + 3), rounded
        ExactCase{"TripleTenthWithSimple",
                  expand({{-0.1, 0}, {-0.1, 0}, {-0.1, 0}, {-3, 0}}),
                  {{-0.1, 0}, {-0.1, 0}, {-0.1, 0}, {-3, 0}}, 4e-16},
        // (s² + 1)²: typed as 1, 0, 2, 0, 1
        ExactCase{"DoubleImaginaryPair", {1, 0, 2, 0, 1}, {{0, 1}, {0, -1}, {0, 1}, {0, -1}}, 4e-16},
        // (s² + 2s + 5)²
        ExactCase{"DoubleComplexPair", {25, 20, 14, 4, 1}, {{-1, 2}, {-1, -2}, {-1, 2}, {-1, -2}}, 4e-16},
        // Two real poles 0.05 % apart: within the 0.1 % merging distance, but distinct.
        ExactCase{"ClusteredReal", expand({{-1, 0}, {-1.0005, 0}, {-4, 0}}), {{-1, 0}, {-1.0005, 0}, {-4, 0}}, 1e-11},
        ExactCase{"ClusteredNearOne", expand({{0.999342, 0}, {1.00027, 0}, {0.5, 0}}),
                  {{0.999342, 0}, {1.00027, 0}, {0.5, 0}}, 1e-11},
        // A pair with an imaginary part below the 0.001 that makes a root real.
        ExactCase{"SmallPairNearOrigin", expand({{-0.002, 0.0005}, {-0.002, -0.0005}, {-1, 0}}),
                  {{-0.002, 0.0005}, {-0.002, -0.0005}, {-1, 0}}, 1e-11},
        // Numerators of a fast-sampled system: every coefficient about 1e-9.
        ExactCase{"ScaledNumerator", expand({{-0.98, 0}, {-0.099, 0}}, 1e-9), {{-0.98, 0}, {-0.099, 0}}, 1e-11},
        ExactCase{"ScaledCubic", expand({{-0.9, 0}, {0.3, 0.4}, {0.3, -0.4}}, 3e-9),
                  {{-0.9, 0}, {0.3, 0.4}, {0.3, -0.4}}, 1e-11},
        // s² + 1e11·s + 1e11: roots -1.00000000001 and -99999999999 (sum -1e11, product
        // 1e11; the small one is 1e11 / 99999999999).
        ExactCase{"SpreadOverElevenDecades", {1e11, 1e11, 1},
                  {{-1.00000000001, 0}, {-99999999999, 0}}, 1e-15},
        // s⁴ + 1e100·s³ + 1e200·s² + 1e300·s + 1e308 ≈ (s + 1e8)(s + 1e100)(s² + 1e200):
        // the small root is -c0/c1, the large ones those of the cubic
        // (s + 1e100)(s² + 1e200), each up to a relative 1e-92 (1e8 against 1e100).
        ExactCase{"SpreadOverAHundredDecades", {1e308, 1e300, 1e200, 1e100, 1},
                  {{-1e8, 0}, {-1e100, 0}, {0, 1e100}, {0, -1e100}}, 1e-15}),
    [](const auto& info) { return info.param.name; });

TEST(RootsAccuracy, ADoublePoleGivesTheExactStaticGain) {
  // 0.25 / (s + 0.1)²: Kp = 0.25 / 0.01 = 25.
  RootList poles{}, zeros{};
  uint8_t np = 0, nz = 0;
  CoeffList den{0.01, 0.2, 1}, num{0.25};
  double rlg = 0, bode = 0;
  bool failed = true;
  pole_zero_convert(poles, zeros, np, nz, den, num, rlg, bode, failed);
  EXPECT_FALSE(failed);
  EXPECT_NEAR(bode, 25, 25 * 4e-16);
}

TEST(RootsAccuracy, ARepeatedPairRebuildsItsCoefficients) {
  // (s² + 1)²: the roots are exactly ±j twice, so the rebuilt denominator is 1, 0, 2, 0, 1.
  RootList poles{}, zeros{};
  uint8_t np = 0, nz = 0;
  CoeffList den{1, 0, 2, 0, 1}, num{1};
  double rlg = 0, bode = 0;
  bool failed = true;
  pole_zero_convert(poles, zeros, np, nz, den, num, rlg, bode, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(den, (CoeffList{1, 0, 2, 0, 1, 0}));
}

TEST(RootsAccuracy, RootsOutOfRangeAreRefusedAndNotStored) {
  // 2e-10·s² + 1e308·s + 1: roots near -1e-308 and -5e317, the second beyond the range
  // of a double.
  const Found f = find_roots({1, 1e308, 2e-10});
  EXPECT_TRUE(f.failed);
  for (int i = 1; i <= 5; ++i)
    EXPECT_TRUE(std::isfinite(f.roots[i].re) && std::isfinite(f.roots[i].im)) << "root " << i;
}

// Random polynomials with roots spread over 1 to 1e12 in size: each result is either
// refused or right to what the rounding of its coefficients allows. That is the root's
// condition (sum of |c_k|·|r|^k over |r·p'(r)|) times the roundoff, with the margin the
// finder's acceptance allows (1e4) and a factor for the extended evaluation.
TEST(RootsAccuracy, SpreadRootsAreRightOrRefused) {
  std::mt19937 gen(18);
  std::uniform_real_distribution<double> decade(0, 12), angle(0.1, 3.0);
  std::uniform_int_distribution<int> degree(2, 5), sign(0, 1), kind(0, 2);
  for (int trial = 0; trial < 3000; ++trial) {
    std::vector<Complex> roots;
    const int n = degree(gen);
    while (static_cast<int>(roots.size()) < n) {
      const double size = std::pow(10.0, decade(gen));
      if (kind(gen) == 0 && static_cast<int>(roots.size()) + 2 <= n) {
        const double a = angle(gen);
        roots.push_back({size * std::cos(a), size * std::sin(a)});
        roots.push_back({size * std::cos(a), -size * std::sin(a)});
      } else {
        roots.push_back({sign(gen) ? size : -size, 0});
      }
    }
    const CoeffList c = expand(roots);
    const Found f = find_roots(c);
    if (f.failed) continue;
    ASSERT_EQ(f.degree, n);
    std::vector<bool> used(n + 1, false);
    for (const Complex& r : roots) {
      // p'(r) and the terms' size at r, in extended precision, from the rounded c.
      Real dre = 0, dim = 0, size = 0, pre = 1, pim = 0;
      const Real mod = std::hypot(Real(r.re), Real(r.im));
      for (int k = 0; k <= n; ++k) {
        size += std::fabs(Real(c[k])) * std::pow(mod, k);
        if (k < n) {
          dre += (k + 1) * c[k + 1] * pre;
          dim += (k + 1) * c[k + 1] * pim;
          const Real t = pre * r.re - pim * r.im;
          pim = pre * r.im + pim * r.re;
          pre = t;
        }
      }
      const Real cond = size / (mod * std::hypot(dre, dim));
      const double tol = static_cast<double>(4e4L * 0x1p-53L * cond * mod);
      bool matched = false;
      for (int i = 1; i <= n && !matched; ++i) {
        if (used[i]) continue;
        if (std::hypot(f.roots[i].re - r.re, f.roots[i].im - r.im) <= tol) matched = used[i] = true;
      }
      ASSERT_TRUE(matched) << "trial " << trial << ": root (" << r.re << ", " << r.im
                           << ") accepted wrong, condition " << static_cast<double>(cond);
    }
  }
}

}  // namespace
