#include <cmath>

#include "complex_near.h"
#include "numeric/roots.h"

namespace {

// The coefficient form of a system going through the conversion.
struct Conversion {
  CoeffList den{}, num{};
  RootList poles{}, zeros{};
  uint8_t pole_count = 0, zero_count = 0;
  double root_locus_gain = -1, bode_gain = -1;
  bool failed = true;

  Conversion(CoeffList d, CoeffList n) : den(d), num(n) {
    pole_zero_convert(poles, zeros, pole_count, zero_count, den, num, root_locus_gain, bode_gain,
                      failed);
  }
};

void expect_coeffs(const CoeffList& actual, const CoeffList& expected, double tol) {
  for (int k = 0; k <= 5; ++k) EXPECT_NEAR(actual[k], expected[k], tol) << "s^" << k;
}

TEST(PoleZeroConvert, SecondOrderWithConstantNumerator) {
  const Conversion c({2, 3, 1}, {2});
  EXPECT_FALSE(c.failed);
  EXPECT_EQ(c.pole_count, 2);
  EXPECT_EQ(c.zero_count, 0);
  EXPECT_TRUE(complex_near(c.poles[1], {-2, 0}, 1e-12));
  EXPECT_TRUE(complex_near(c.poles[2], {-1, 0}, 1e-12));
  EXPECT_DOUBLE_EQ(c.root_locus_gain, 2);
  expect_coeffs(c.num, {2, 0, 0, 0, 0, 0}, 1e-12);
  expect_coeffs(c.den, {2, 3, 1, 0, 0, 0}, 1e-12);
  EXPECT_NEAR(c.bode_gain, 1, 1e-12);
}

TEST(PoleZeroConvert, NonMonicDenominatorIsNormalised) {
  // 2 / (2s + 4) = 1 / (s + 2): K = 1, time-constant gain 1/2.
  const Conversion c({4, 2}, {2});
  EXPECT_TRUE(complex_near(c.poles[1], {-2, 0}, 1e-12));
  expect_coeffs(c.den, {2, 1, 0, 0, 0, 0}, 1e-12);
  expect_coeffs(c.num, {1, 0, 0, 0, 0, 0}, 1e-12);
  EXPECT_DOUBLE_EQ(c.root_locus_gain, 1);
  EXPECT_NEAR(c.bode_gain, 0.5, 1e-12);
}

TEST(PoleZeroConvert, ZerosAndComplexPoles) {
  // (3s + 6) / (s² + 2s + 5): K = 3, zero -2, poles -1 ± 2j, G(0) = 6/5.
  const Conversion c({5, 2, 1}, {6, 3});
  EXPECT_FALSE(c.failed);
  EXPECT_EQ(c.zero_count, 1);
  EXPECT_TRUE(complex_near(c.zeros[1], {-2, 0}, 1e-12));
  EXPECT_NEAR(std::abs(c.poles[1].im), 2, 1e-12);
  EXPECT_EQ(c.poles[2].im, -c.poles[1].im);
  EXPECT_DOUBLE_EQ(c.root_locus_gain, 3);
  expect_coeffs(c.num, {6, 3, 0, 0, 0, 0}, 1e-12);
  EXPECT_NEAR(c.bode_gain, 1.2, 1e-12);
}

TEST(PoleZeroConvert, RootAtTheOriginUsesLowestNonZeroCoefficients) {
  // 2 / (s(s + 1)): poles sorted -1 then 0; K·∏(1+sτ)/s form has gain 2/1.
  const Conversion c({0, 1, 1}, {2});
  EXPECT_EQ(c.poles[1], (Complex{-1, 0}));
  EXPECT_EQ(c.poles[2], (Complex{0, 0}));
  EXPECT_NEAR(c.bode_gain, 2, 1e-12);
}

TEST(PoleZeroConvert, MoreZerosAtTheOriginThanPoles) {
  // s² / (s + 1) = 1·s² / (1 + s): the gain is 1, not 0.
  const Conversion c({1, 1}, {0, 0, 1});
  EXPECT_FALSE(c.failed);
  EXPECT_NEAR(c.bode_gain, 1, 1e-12);
}

TEST(PoleZeroConvert, NearlyRealPairBecomesARepeatedRealPole) {
  // (s + 1)² + 0.003²: the pair -1 ± 0.003j is stored as the double pole -1 and the
  // denominator is rebuilt from it.
  const Conversion c({1.000009, 2, 1}, {1});
  EXPECT_EQ(c.poles[1].im, 0.0);
  EXPECT_EQ(c.poles[2].im, 0.0);
  expect_coeffs(c.den, {1, 2, 1, 0, 0, 0}, 1e-9);
}

TEST(PoleZeroConvert, ZeroNumeratorGivesZeroGains) {
  const Conversion c({2, 3, 1}, {0});
  EXPECT_FALSE(c.failed);
  EXPECT_EQ(c.zero_count, 0);
  EXPECT_EQ(c.root_locus_gain, 0);
  EXPECT_EQ(c.bode_gain, 0);
  expect_coeffs(c.num, {0, 0, 0, 0, 0, 0}, 0);
}

TEST(PoleZeroConvert, ZeroDenominatorIsRefused) {
  // No roots and nothing to divide by: reported as a failure, gains left alone.
  CoeffList den{}, num{1, 1};
  RootList poles{}, zeros{};
  uint8_t np = 7, nz = 7;
  double rlg = 3, bode = 4;
  bool failed = false;
  pole_zero_convert(poles, zeros, np, nz, den, num, rlg, bode, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(np, 0);
  EXPECT_EQ(nz, 7);  // the numerator was not looked at
  EXPECT_EQ(rlg, 3);
  EXPECT_EQ(bode, 4);
}

// 2e-10·s² + 1e308·s + 1: one root near -5e317, beyond the range of a double.
const CoeffList kUnreachable{1, 1e308, 2e-10};

TEST(PoleZeroConvert, DenominatorFailureStopsBeforeTheNumerator) {
  RootList poles{}, zeros{};
  zeros[1] = {9, 9};
  uint8_t np = 0, nz = 4;
  CoeffList den = kUnreachable, num{2};
  double rlg = 5, bode = 0;
  bool failed = false;
  pole_zero_convert(poles, zeros, np, nz, den, num, rlg, bode, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(np, 2);  // the roots as found stay
  EXPECT_EQ(nz, 4);
  EXPECT_EQ(zeros[1], (Complex{9, 9}));
  EXPECT_EQ(den, kUnreachable);  // not rebuilt
  EXPECT_EQ(rlg, 5);
  EXPECT_DOUBLE_EQ(bode, 2);  // still num[0] / den[0]
}

TEST(PoleZeroConvert, NumeratorFailureKeepsThePoles) {
  RootList poles{}, zeros{};
  uint8_t np = 0, nz = 0;
  CoeffList den{2, 3, 1}, num = kUnreachable;
  double rlg = 5, bode = 0;
  bool failed = false;
  pole_zero_convert(poles, zeros, np, nz, den, num, rlg, bode, failed);
  EXPECT_TRUE(failed);
  EXPECT_EQ(np, 2);
  EXPECT_EQ(nz, 2);
  EXPECT_EQ(den, (CoeffList{2, 3, 1}));
  EXPECT_EQ(rlg, 5);
  EXPECT_DOUBLE_EQ(bode, 0.5);
}

}  // namespace
