#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "stability/fraction.h"
#include "stability/gain_range.h"
#include "stability/jury.h"
#include "stability/root_regions.h"
#include "stability/stability_text.h"
#include "stability/routh.h"

namespace {

// Ascending coefficients from a list written highest power first, as a textbook writes
// a polynomial: poly({1, 2, 3}) is s² + 2s + 3.
CoeffList poly(std::vector<double> descending) {
  CoeffList c{};
  const int n = static_cast<int>(descending.size()) - 1;
  for (int k = 0; k <= n; ++k) c[k] = descending[n - k];
  return c;
}
uint8_t deg(const std::vector<double>& descending) {
  return static_cast<uint8_t>(descending.size() - 1);
}

double value(const RouthArray& a, int r, int j) {
  return static_cast<double>(a.entry[r][j].value());
}

// ---------------------------------------------------------------------------------------
// Routh arrays worked out by hand

TEST(Routh, PlainArraysCountTheirSignChanges) {
  struct Case {
    std::string name;
    std::vector<double> p;
    std::vector<double> first_column;
    int right, axis, left;
  };
  const std::vector<Case> cases = {
      // s³ + s² + 2s + 8: s¹ row (1·2 − 1·8)/1 = −6; column 1, 1, −6, 8.
      {"cubic_two_changes", {1, 1, 2, 8}, {1, 1, -6, 8}, 2, 0, 1},
      // s⁴ + 2s³ + 3s² + 4s + 5: s² row (6 − 4)/2 = 1, 10/2 = 5; s¹ (4 − 10)/1 = −6.
      {"quartic_two_changes", {1, 2, 3, 4, 5}, {1, 2, 1, -6, 5}, 2, 0, 2},
      // (s + 1)(s + 2)(s + 3) = s³ + 6s² + 11s + 6: s¹ row (66 − 6)/6 = 10.
      {"stable_cubic", {1, 6, 11, 6}, {1, 6, 10, 6}, 0, 0, 3},
      // −(s² + 3s + 2): multiplied by −1 first.
      {"negative_leading", {-1, -3, -2}, {1, 3, 2}, 0, 0, 2},
      // s(s + 1)(s + 2): the root at 0 is split off, s² + 3s + 2 remains.
      {"root_at_origin", {1, 3, 2, 0}, {1, 3, 2}, 0, 1, 2},
  };
  for (const Case& c : cases) {
    const RouthArray a = routh_array(poly(c.p), deg(c.p));
    ASSERT_EQ(a.row_count, c.first_column.size()) << c.name;
    for (size_t r = 0; r < c.first_column.size(); ++r)
      EXPECT_NEAR(value(a, r, 0), c.first_column[r], 1e-12) << c.name << " row " << r;
    EXPECT_EQ(a.right_half, c.right) << c.name;
    EXPECT_EQ(a.on_axis, c.axis) << c.name;
    EXPECT_EQ(a.left_half, c.left) << c.name;
    EXPECT_FALSE(a.uses_epsilon) << c.name;
    EXPECT_EQ(a.zero_row, -1) << c.name;
  }
}

TEST(Routh, RowOfZerosUsesTheAuxiliaryPolynomial) {
  // (s² + 1)(s² + 2s + 2) = s⁴ + 2s³ + 3s² + 2s + 2. s² row: (6 − 2)/2 = 2, 4/2 = 2;
  // s¹ row (4 − 4)/2 = 0: all zero. Auxiliary 2s² + 2, derivative 4s; s⁰ row 2.
  const RouthArray a = routh_array(poly({1, 2, 3, 2, 2}), 4);
  EXPECT_EQ(a.zero_row, 3);
  EXPECT_TRUE(a.derivative_row[3]);
  EXPECT_EQ(a.auxiliary_degree, 2);
  EXPECT_DOUBLE_EQ(a.auxiliary[2], 2);
  EXPECT_DOUBLE_EQ(a.auxiliary[1], 0);
  EXPECT_DOUBLE_EQ(a.auxiliary[0], 2);
  EXPECT_NEAR(value(a, 3, 0), 4, 1e-12);
  EXPECT_NEAR(value(a, 4, 0), 2, 1e-12);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(a.auxiliary_roots[i].re, 0, 1e-9);
    EXPECT_NEAR(std::fabs(a.auxiliary_roots[i].im), 1, 1e-9);
  }
  EXPECT_EQ(a.right_half, 0);
  EXPECT_EQ(a.on_axis, 2);
  EXPECT_EQ(a.left_half, 2);
}

TEST(Routh, TwoImaginaryPairs) {
  // (s² + 1)(s² + 4) = s⁴ + 5s² + 4: the s³ row is zero at once. Derivative of
  // s⁴ + 5s² + 4 is 4s³ + 10s; s² row (20 − 10)/4 = 2.5, 4; s¹ (25 − 16)/2.5 = 3.6.
  const RouthArray a = routh_array(poly({1, 0, 5, 0, 4}), 4);
  EXPECT_EQ(a.zero_row, 1);
  EXPECT_NEAR(value(a, 1, 0), 4, 1e-12);
  EXPECT_NEAR(value(a, 1, 1), 10, 1e-12);
  EXPECT_NEAR(value(a, 2, 0), 2.5, 1e-12);
  EXPECT_NEAR(value(a, 3, 0), 3.6, 1e-12);
  EXPECT_EQ(a.on_axis, 4);
  EXPECT_EQ(a.right_half, 0);
}

TEST(Routh, ZeroInTheFirstColumnBecomesEpsilon) {
  // s⁴ + s³ + 2s² + 2s + 3: s² row (2 − 2)/1 = 0, 3 → ε, 3. s¹ row (2ε − 3)/ε, which is
  // −3/ε as ε -> 0+; s⁰ row 3. Column signs +, +, +, −, +: two changes.
  const RouthArray a = routh_array(poly({1, 1, 2, 2, 3}), 4);
  EXPECT_TRUE(a.uses_epsilon);
  EXPECT_TRUE(a.epsilon_row[2]);
  EXPECT_EQ(a.first_column_sign[2], 1);
  long double coefficient = 0;
  int power = 0;
  a.entry[3][0].leading_term(coefficient, power);
  EXPECT_NEAR(static_cast<double>(coefficient), -3, 1e-12);
  EXPECT_EQ(power, -1);
  EXPECT_EQ(a.first_column_sign[3], -1);
  EXPECT_NEAR(value(a, 4, 0), 3, 1e-12);
  EXPECT_EQ(a.sign_changes, 2);
  EXPECT_EQ(a.right_half, 2);
  EXPECT_EQ(a.left_half, 2);
}

TEST(Routh, AValueLeftByRoundingIsTakenAsZero) {
  // The same row of zeros as above, from coefficients rebuilt out of the roots ±j,
  // −1 ± j: the s¹ row cancels only to rounding, and must still be a row of zeros.
  RootList roots{};
  roots[1] = {0, 1};
  roots[2] = {0, -1};
  roots[3] = {-1, 1};
  roots[4] = {-1, -1};
  CoeffList c{};
  poly_from_roots(roots, 4, c);
  const RouthArray a = routh_array(c, 4);
  EXPECT_EQ(a.zero_row, 3);
  EXPECT_EQ(a.on_axis, 2);
  EXPECT_EQ(a.left_half, 2);
}

// Polynomials built from random roots away from the axis: the array's counts are the
// root finder's counts.
TEST(Routh, AgreesWithTheRootsOfRandomPolynomials) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> part(-3, 3);
  for (int trial = 0; trial < 400; ++trial) {
    RootList roots{};
    int n = 0;
    const int target = 1 + trial % 4;
    while (n < target) {
      double re = part(gen);
      if (std::fabs(re) < 0.05) re += 0.2;
      if (n + 2 <= target && trial % 3 == 0) {
        const double im = std::fabs(part(gen)) + 0.1;
        roots[++n] = {re, im};
        roots[++n] = {re, -im};
      } else {
        roots[++n] = {re, 0};
      }
    }
    CoeffList c{};
    poly_from_roots(roots, static_cast<uint8_t>(n), c);
    int right = 0;
    for (int i = 1; i <= n; ++i) right += roots[i].re > 0;
    const RouthArray a = routh_array(c, static_cast<uint8_t>(n));
    ASSERT_EQ(a.right_half, right) << "trial " << trial;
    ASSERT_EQ(a.left_half, n - right) << "trial " << trial;
    const RootRegions regions = root_regions(c, false);
    EXPECT_EQ(regions.unstable, right) << "trial " << trial;
  }
}

// ---------------------------------------------------------------------------------------
// Jury tables worked out by hand

TEST(Jury, ConditionsAndCounts) {
  struct Case {
    std::string name;
    std::vector<double> p;
    bool stable;
    bool singular;
    int outside, on_circle, inside;
  };
  const std::vector<Case> cases = {
      // z² − z + 0.5, roots 0.5 ± 0.5j: P(1) = 0.5, P(−1) = 2.5, |0.5| < 1.
      {"inside_pair", {1, -1, 0.5}, true, false, 0, 0, 2},
      // (z − 2)(z − 0.25) = z² − 2.25z + 0.5: P(1) = −0.75 fails; one root outside.
      {"one_outside", {1, -2.25, 0.5}, false, false, 1, 0, 1},
      // (z − 2)(z − 0.5) = z² − 2.5z + 1: roots mirrored in the circle make |a0| = a2,
      // the first reduction divides by 1 − 1 = 0.
      {"mirrored_roots", {1, -2.5, 1}, false, true, 1, 0, 1},
      // (z − 0.5)(z² + 0.25) = z³ − 0.5z² + 0.25z − 0.125: b0 = 0.125² − 1 = −0.984375,
      // b2 = (−0.125)(−0.5) − 0.25 = −0.1875: |b0| > |b2|, stable.
      {"cubic_inside", {1, -0.5, 0.25, -0.125}, true, false, 0, 0, 3},
      // (z − 0.5)(z² + 4) = z³ − 0.5z² + 4z − 2: |a0| = 2 > 1; roots ±2j outside. The
      // first reduction (α = −2) gives 3, 7.5, −3, whose ends cancel (9 − 9 = 0): the
      // count comes from the bilinear transform.
      {"cubic_two_outside", {1, -0.5, 4, -2}, false, true, 2, 0, 1},
      // (z − 0.5)(z² + 1): the second reduction step gives 0.75, 0, 0.75 and would divide
      // by 0.75² − 0.75² = 0. The bilinear transform maps ±j to w = ±j, 0.5 to −1/3.
      {"roots_on_circle", {1, -0.5, 1, -0.5}, false, true, 0, 2, 1},
      // (z + 1)(z − 0.5) = z² + 0.5z − 0.5: singular; Q(w) loses a degree for z = −1.
      {"root_at_minus_one", {1, 0.5, -0.5}, false, true, 0, 1, 1},
      // (z − 0.2)(z + 0.3)(z − 0.4)(z + 0.5), all inside.
      {"quartic_inside", {1, 0.2, -0.29, -0.026, 0.012}, true, false, 0, 0, 4},
  };
  for (const Case& c : cases) {
    const JuryTable t = jury_table(poly(c.p), deg(c.p));
    EXPECT_EQ(t.stable, c.stable) << c.name;
    EXPECT_EQ(t.singular, c.singular) << c.name;
    EXPECT_EQ(t.outside, c.outside) << c.name;
    EXPECT_EQ(t.on_circle, c.on_circle) << c.name;
    EXPECT_EQ(t.inside, c.inside) << c.name;
  }
}

TEST(Jury, RowsOfACubic) {
  // z³ − 0.5z² + 0.25z − 0.125: rows a0..a3, reversed, then b0..b2 (see above) with
  // b1 = a0·a1 − a3·a2 = −0.03125 + 0.5 = 0.46875.
  const JuryTable t = jury_table(poly({1, -0.5, 0.25, -0.125}), 3);
  ASSERT_EQ(t.row_count, 3);
  EXPECT_EQ(t.row_length[0], 4);
  EXPECT_DOUBLE_EQ(static_cast<double>(t.row[0][0]), -0.125);
  EXPECT_DOUBLE_EQ(static_cast<double>(t.row[1][0]), 1);
  EXPECT_EQ(t.row_length[2], 3);
  EXPECT_DOUBLE_EQ(static_cast<double>(t.row[2][0]), -0.984375);
  EXPECT_DOUBLE_EQ(static_cast<double>(t.row[2][1]), 0.46875);
  EXPECT_DOUBLE_EQ(static_cast<double>(t.row[2][2]), -0.1875);
  EXPECT_DOUBLE_EQ(static_cast<double>(t.p_at_one), 0.625);
  EXPECT_DOUBLE_EQ(static_cast<double>(t.p_at_minus_one), -1.875);
  ASSERT_EQ(t.condition_count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(t.condition_met[i]) << i;
}

TEST(Jury, AgreesWithTheRootsOfRandomPolynomials) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> modulus(0.1, 2.0), angle(0, M_PI);
  for (int trial = 0; trial < 400; ++trial) {
    RootList roots{};
    int n = 0;
    const int target = 1 + trial % 4;
    while (n < target) {
      double m = modulus(gen);
      if (std::fabs(m - 1) < 0.03) m += 0.1;
      if (n + 2 <= target && trial % 2 == 0) {
        const double a = angle(gen);
        roots[++n] = {m * std::cos(a), m * std::sin(a)};
        roots[++n] = {m * std::cos(a), -m * std::sin(a)};
      } else {
        roots[++n] = {trial % 3 ? m : -m, 0};
      }
    }
    CoeffList c{};
    poly_from_roots(roots, static_cast<uint8_t>(n), c);
    int outside = 0;
    for (int i = 1; i <= n; ++i) outside += std::hypot(roots[i].re, roots[i].im) > 1;
    const JuryTable t = jury_table(c, static_cast<uint8_t>(n));
    ASSERT_EQ(t.outside, outside) << "trial " << trial;
    ASSERT_EQ(t.stable, outside == 0) << "trial " << trial;
    EXPECT_EQ(root_regions(c, true).unstable, outside) << "trial " << trial;
  }
}

// ---------------------------------------------------------------------------------------
// Gain ranges

CoeffList coeffs(std::vector<double> descending) { return poly(std::move(descending)); }

TEST(GainRange, ThirdOrderLoopOscillatesAtRootTwo) {
  // 1/(s(s+1)(s+2)): s³ + 3s² + 2s + K; s¹ row (6 − K)/3, s⁰ row K: stable for
  // 0 < K < 6; at K = 6 the auxiliary polynomial 3s² + 6 has roots ±j√2.
  const GainRange r = gain_range(coeffs({1, 3, 2, 0}), 3, coeffs({1}), 0, false, 0, false);
  ASSERT_EQ(r.interval_count, 1);
  EXPECT_NEAR(r.interval[0].lo, 0, 1e-12);
  EXPECT_NEAR(r.interval[0].hi, 6, 1e-9);
  EXPECT_FALSE(r.interval[0].hi_unbounded);
  ASSERT_EQ(r.marginal_count, 1);
  EXPECT_NEAR(r.marginal[0].k, 6, 1e-9);
  EXPECT_EQ(r.marginal[0].kind, MarginKind::oscillation);
  EXPECT_NEAR(r.marginal[0].omega, std::sqrt(2.0), 1e-6);
  // Leading 1; Δ1 = 3; Δ2 = 3·2 − 1·K = 6 − K; Δ3 = K·Δ2, shown as Δ3/Δ2 = K.
  ASSERT_EQ(r.condition_count, 4);
  EXPECT_EQ(r.condition_degree[2], 1);
  EXPECT_NEAR(r.condition[2][0], 6, 1e-12);
  EXPECT_NEAR(r.condition[2][1], -1, 1e-12);
  EXPECT_EQ(r.condition_degree[3], 1);
  EXPECT_NEAR(r.condition[3][0], 0, 1e-12);
  EXPECT_NEAR(r.condition[3][1], 1, 1e-12);
}

TEST(GainRange, SecondOrderLoopIsStableForEveryPositiveGain) {
  // s² + s + K: stable for all K > 0.
  const GainRange r = gain_range(coeffs({1, 1, 0}), 2, coeffs({1}), 0, false, 0, false);
  ASSERT_EQ(r.interval_count, 1);
  EXPECT_TRUE(r.interval[0].hi_unbounded);
  EXPECT_EQ(r.marginal_count, 0);
}

TEST(GainRange, NegativeGainsAndADegreeDrop) {
  // (s + 2)/(s + 1): (1 + K)s + (1 + 2K) is stable where both have one sign: K < −1 or
  // K > −0.5. At K = −1 the degree drops; at K = −0.5 the root is at s = 0.
  const GainRange r = gain_range(coeffs({1, 1}), 1, coeffs({1, 2}), 1, false, 0, true);
  ASSERT_EQ(r.interval_count, 2);
  EXPECT_TRUE(r.interval[0].lo_unbounded);
  EXPECT_NEAR(r.interval[0].hi, -1, 1e-9);
  EXPECT_NEAR(r.interval[1].lo, -0.5, 1e-9);
  EXPECT_TRUE(r.interval[1].hi_unbounded);
  ASSERT_EQ(r.marginal_count, 2);
  EXPECT_EQ(r.marginal[0].kind, MarginKind::degree_drop);
  EXPECT_EQ(r.marginal[1].kind, MarginKind::at_rest);
}

TEST(GainRange, DiscreteLoopCrossesTheUnitCircle) {
  // K/(z(z − 1)), T = 0.5: z² − z + K. P(1) = K > 0, P(−1) = 2 + K > 0, |K| < 1: stable
  // for 0 < K < 1. At K = 1 the roots (1 ± j√3)/2 lie at ±60°: ω = (π/3)/0.5 rad/s.
  const GainRange r = gain_range(coeffs({1, -1, 0}), 2, coeffs({1}), 0, true, 0.5, false);
  ASSERT_EQ(r.interval_count, 1);
  EXPECT_NEAR(r.interval[0].lo, 0, 1e-12);
  EXPECT_NEAR(r.interval[0].hi, 1, 1e-9);
  ASSERT_EQ(r.marginal_count, 1);
  EXPECT_EQ(r.marginal[0].kind, MarginKind::oscillation);
  EXPECT_NEAR(r.marginal[0].omega, (M_PI / 3) / 0.5, 1e-6);
}

TEST(GainRange, EveryPairOnTheCircleGivesItsFrequency) {
  // K/(z⁴ + 1/16), T = 1: z⁴ + 1/16 + K has its roots on |z| = |1/16 + K|^(1/4), inside
  // for 0 < K < 15/16. At K = 15/16, z⁴ = −1: two pairs at once, at ±45° and ±135°, so
  // ω = π/4 and 3π/4. K/(z(z − 1)) with T = 0.5 meets the circle with one pair only.
  struct Case {
    std::string name;
    CoeffList den;
    uint8_t degree;
    double t, k, omega, omega2;
  };
  const std::vector<Case> cases = {
      {"quartic", coeffs({1, 0, 0, 0, 0.0625}), 4, 1, 0.9375, M_PI / 4, 3 * M_PI / 4},
      {"one_pair", coeffs({1, -1, 0}), 2, 0.5, 1, (M_PI / 3) / 0.5, 0},
  };
  for (const Case& c : cases) {
    const GainRange r = gain_range(c.den, c.degree, coeffs({1}), 0, true, c.t, false);
    ASSERT_EQ(r.interval_count, 1) << c.name;
    EXPECT_NEAR(r.interval[0].hi, c.k, 1e-9) << c.name;
    ASSERT_EQ(r.marginal_count, 1) << c.name;
    EXPECT_EQ(r.marginal[0].kind, MarginKind::oscillation) << c.name;
    EXPECT_NEAR(r.marginal[0].omega, c.omega, 1e-6) << c.name;
    EXPECT_NEAR(r.marginal[0].omega2, c.omega2, 1e-6) << c.name;
  }
}

TEST(GainRange, ClosedLoopKeepsALeadingTermSmallBesideK) {
  // s³ + 3s² + 2s + K: the s³ term is 1 whatever K is; only a leading coefficient that
  // cancels out of its own terms drops the degree: (s + 2) + K(−s) at K = 1 is 2.
  struct Case {
    std::string name;
    CoeffList den, num;
    uint8_t den_degree, num_degree;
    double k;
    int degree;
    double leading;
  };
  const std::vector<Case> cases = {
      {"large_gain", coeffs({1, 3, 2, 0}), coeffs({1}), 3, 0, 1e10, 3, 1},
      {"huge_gain", coeffs({1, 3, 2, 0}), coeffs({1}), 3, 0, 1e300, 3, 1},
      {"cancelled", coeffs({1, 2}), coeffs({-1, 0}), 1, 1, 1, 0, 2},
  };
  for (const Case& c : cases) {
    CoeffList out{};
    uint8_t degree = 0;
    closed_loop_polynomial(c.den, c.den_degree, c.num, c.num_degree, c.k, out, degree);
    EXPECT_EQ(degree, c.degree) << c.name;
    EXPECT_EQ(out[degree], c.leading) << c.name;
  }
}

TEST(GainRange, DiscreteLoopLeavingThroughMinusOne) {
  // K(z + 0.5)... simpler: K/(z − 0.5): z − 0.5 + K, root 0.5 − K inside for
  // −0.5 < K < 1.5; at K = 1.5 the root is −1 (ω = π/T), at −0.5 it is +1.
  const GainRange r = gain_range(coeffs({1, -0.5}), 1, coeffs({1}), 0, true, 1, true);
  ASSERT_EQ(r.interval_count, 1);
  EXPECT_NEAR(r.interval[0].lo, -0.5, 1e-9);
  EXPECT_NEAR(r.interval[0].hi, 1.5, 1e-9);
  ASSERT_EQ(r.marginal_count, 2);
  EXPECT_EQ(r.marginal[0].kind, MarginKind::at_rest);
  EXPECT_EQ(r.marginal[1].kind, MarginKind::alternating);
  EXPECT_NEAR(r.marginal[1].omega, M_PI, 1e-12);
}

TEST(GainRange, UnstableForEveryGain) {
  // 1/(s²(s + 1)): s³ + s² + K lacks the s term: never stable.
  const GainRange r = gain_range(coeffs({1, 1, 0, 0}), 3, coeffs({1}), 0, false, 0, true);
  EXPECT_EQ(r.interval_count, 0);
  EXPECT_EQ(r.marginal_count, 0);
}

// ---------------------------------------------------------------------------------------
// Root regions

TEST(RootRegions, CountsByRegion) {
  // (s − 1)(s + 2)(s² + 1): one right, two on the axis, one left.
  RootList roots{};
  roots[1] = {1, 0};
  roots[2] = {-2, 0};
  roots[3] = {0, 1};
  roots[4] = {0, -1};
  CoeffList c{};
  poly_from_roots(roots, 4, c);
  const RootRegions s = root_regions(c, false);
  EXPECT_EQ(s.unstable, 1);
  EXPECT_EQ(s.boundary, 2);
  EXPECT_EQ(s.stable, 1);
  // The same numbers as z roots: |1| and |±j| on the circle, |−2| outside.
  const RootRegions z = root_regions(c, true);
  EXPECT_EQ(z.unstable, 1);
  EXPECT_EQ(z.boundary, 3);
  EXPECT_EQ(z.stable, 0);
}

}  // namespace

namespace {

TEST(Fraction, ShortDecimalsGiveTheirFractions) {
  struct Case {
    long double v;
    bool found;
    int64_t p, q;
  };
  // 2.5 = 5/2; −6 = −6/1; (2·0.3 − 1·0.7)/0.3 = −1/3; 0.46875 = 15/32; π has no small
  // fraction good to 1e-12.
  const std::vector<Case> cases = {{2.5L, true, 5, 2},
                                   {-6, true, -6, 1},
                                   {(2 * 0.3L - 0.7L) / 0.3L, true, -1, 3},
                                   {0.46875L, true, 15, 32},
                                   {0, true, 0, 1},
                                   {3.14159265358979323846L, false, 0, 1}};
  for (const Case& c : cases) {
    Fraction f;
    EXPECT_EQ(fraction_of(c.v, f), c.found) << static_cast<double>(c.v);
    if (!c.found) continue;
    EXPECT_EQ(f.numerator, c.p) << static_cast<double>(c.v);
    EXPECT_EQ(f.denominator, c.q) << static_cast<double>(c.v);
  }
}

}  // namespace


namespace {

TEST(StabilityText, NumbersPolynomialsAndEntries) {
  EXPECT_EQ(stability_number(6), "6");
  EXPECT_EQ(stability_number(-0.5), "-0.5");
  EXPECT_EQ(stability_number(1.0 / 3), "0.33333");
  EXPECT_EQ(stability_number(2.5e-9), "2.500E-09");
  EXPECT_EQ(stability_number(1e-15), "0");
  EXPECT_EQ(stability_value(1.0L / 3, true), "1/3");
  // s³ + 3s² + 2s: the coefficient 1 is left out, the zero constant term too.
  EXPECT_EQ(polynomial_text(poly({1, 3, 2, 0}), 3, 's', false), "s^3 + 3s^2 + 2s");
  EXPECT_EQ(polynomial_text(poly({-1, 0, 0.5}), 2, 'z', false), "-z^2 + 0.5");
  // The s¹ entry of s⁴ + s³ + 2s² + 2s + 3: (2ε − 3)/ε, or its dominant term −3/ε.
  const RouthArray a = routh_array(poly({1, 1, 2, 2, 3}), 4);
  EXPECT_EQ(eps_entry_text(a.entry[2][0], false, 16), "\xEE");
  EXPECT_EQ(eps_entry_text(a.entry[3][0], false, 16), "(2\xEE-3)/\xEE");
  EXPECT_EQ(eps_entry_text(a.entry[3][0], false, 6), "\xF7-3/\xEE");
  EXPECT_EQ(root_text({0, -1}), "-1j");
  EXPECT_EQ(root_text({-1, 2}), "-1+2j");
}

}  // namespace
