#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "rootlocus/locus_branches.h"
#include "rootlocus/locus_landmarks.h"
#include "numeric/long_poly.h"
#include "test_systems.h"

namespace {

LocusLandmarks landmarks_of(const SystemRecord& s, bool negative = false) {
  return locus_landmarks(s.den, s.pole_count, s.num, s.zero_count, s.poles, s.zeros, s.discrete,
                         s.sample_time, negative);
}

TEST(LongPolyRoots, DegreeEightFromKnownRoots) {
  // (x² + 1)(x − 1)(x + 2)(x − 3)(x + 0.5)(x² + 2x + 5): roots ±j, 1, −2, 3, −0.5, −1 ± 2j.
  const std::vector<LongComplex> want = {{0, 1}, {0, -1}, {1, 0}, {-2, 0}, {3, 0}, {-0.5, 0},
                                         {-1, 2}, {-1, -2}};
  LongPoly p;
  // Built from the real factors, so that the coefficients are real.
  auto lin = [](long double a) { LongPoly f; f.c[0] = -a; f.c[1] = 1; return f; };
  auto quad = [](long double b, long double c) { LongPoly f; f.c[0] = c; f.c[1] = b; f.c[2] = 1; return f; };
  p = quad(0, 1) * lin(1) * lin(-2) * lin(3) * lin(-0.5) * quad(2, 5);
  bool converged = false;
  const std::vector<LongComplex> got = long_poly_roots(p, converged);
  EXPECT_TRUE(converged);
  ASSERT_EQ(got.size(), want.size());
  for (const LongComplex& w : want) {
    double best = 1e9;
    for (const LongComplex& g : got) best = std::fmin(best, static_cast<double>(std::abs(g - w)));
    EXPECT_LT(best, 1e-12) << w.real() << " " << w.imag();
  }
}

TEST(LocusLandmarks, TwoRealPolesBreakAwayHalfway) {
  // 1/(s(s + 1)): N'D − ND' = −(2s + 1) = 0 at s = −0.5, K = −D/N = 0.25; one pair of
  // asymptotes at −0.5, ±90°; never unstable for K > 0.
  const LocusLandmarks l = landmarks_of(system_from_roots({{0, 0}, real_root(-1)}, {}, 1));
  ASSERT_EQ(l.break_count, 1);
  EXPECT_NEAR(l.breaks[0].point.re, -0.5, 1e-12);
  EXPECT_NEAR(l.breaks[0].gain, 0.25, 1e-12);
  EXPECT_TRUE(l.breaks[0].breakaway);
  EXPECT_EQ(l.asymptote_count, 2);
  EXPECT_NEAR(l.centroid, -0.5, 1e-12);
  EXPECT_NEAR(l.asymptote_degrees[0], 90, 1e-9);
  EXPECT_NEAR(l.asymptote_degrees[1], -90, 1e-9);
  ASSERT_EQ(l.stable_count, 1);
  EXPECT_EQ(l.stable[0].lo, 0);
  EXPECT_TRUE(l.stable[0].hi_unbounded);
}

TEST(LocusLandmarks, ThirdOrderCrossesAtRootTwo) {
  // 1/(s(s + 1)(s + 2)): D' = 3s² + 6s + 2 = 0 at s = −1 ± 1/√3; on the locus (K > 0)
  // only −1 + 1/√3, K = 2/(3√3). s³ + 3s² + 2s + K on s = jω: ω² = 2, K = 3ω² = 6.
  // Asymptotes from (0 − 1 − 2)/3 = −1 at 60°, 180°, −60°. Stable for 0 < K < 6.
  const LocusLandmarks l =
      landmarks_of(system_from_roots({{0, 0}, real_root(-1), real_root(-2)}, {}, 1));
  ASSERT_EQ(l.break_count, 1);
  EXPECT_NEAR(l.breaks[0].point.re, -1 + 1 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(l.breaks[0].gain, 2 / (3 * std::sqrt(3.0)), 1e-12);
  EXPECT_TRUE(l.breaks[0].breakaway);
  ASSERT_EQ(l.crossing_count, 1);
  EXPECT_NEAR(l.crossings[0].omega, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(l.crossings[0].gain, 6, 1e-10);
  EXPECT_NEAR(l.centroid, -1, 1e-12);
  EXPECT_NEAR(l.asymptote_degrees[0], 60, 1e-9);
  EXPECT_NEAR(l.asymptote_degrees[1], 180, 1e-9);
  EXPECT_NEAR(l.asymptote_degrees[2], -60, 1e-9);
  ASSERT_EQ(l.stable_count, 1);
  EXPECT_NEAR(l.stable[0].lo, 0, 1e-12);
  EXPECT_NEAR(l.stable[0].hi, 6, 1e-10);
  // With K < 0 as well: the other root of D', −1 − 1/√3, with K = −2/(3√3), and the
  // crossing at s = 0 for K = 0 (the open-loop pole there).
  const LocusLandmarks both =
      landmarks_of(system_from_roots({{0, 0}, real_root(-1), real_root(-2)}, {}, 1), true);
  EXPECT_EQ(both.break_count, 2);
}

TEST(LocusLandmarks, ComplexPairWithAZero) {
  // (s + 2)/(s² + 2s + 2): N'D − ND' = −s² − 4s − 2 = 0 at s = −2 ± √2. At −2 − √2 the
  // gain −D/N = 2 + 2√2 > 0: a break-in left of −2; at −2 + √2 it is negative. Departure
  // from −1 + j: 180° + ∠(−1 + j + 2) − ∠(2j) = 180° + 45° − 90° = 135°. One asymptote
  // at 180°.
  const LocusLandmarks l = landmarks_of(system_from_roots({{-1, 1}, {-1, -1}}, {real_root(-2)}, 1));
  ASSERT_EQ(l.break_count, 1);
  EXPECT_NEAR(l.breaks[0].point.re, -2 - std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(l.breaks[0].gain, 2 + 2 * std::sqrt(2.0), 1e-10);
  EXPECT_FALSE(l.breaks[0].breakaway);
  ASSERT_EQ(l.angle_count, 1);
  EXPECT_TRUE(l.angles[0].departure);
  EXPECT_NEAR(l.angles[0].degrees, 135, 1e-9);
  EXPECT_EQ(l.asymptote_count, 1);
  EXPECT_NEAR(l.asymptote_degrees[0], 180, 1e-9);
  EXPECT_EQ(l.crossing_count, 0);
}

TEST(LocusLandmarks, DiscreteLoopCrossesTheUnitCircle) {
  // K/(z(z − 1)), T = 1: z² − z + K. On |z| = 1 the roots (1 ± j√3)/2 at K = 1, θ = 60°,
  // so ω = π/3 rad/s; D' = 2z − 1 = 0 at z = 0.5 with K = 0.25 (breakaway). Stable for
  // 0 < K < 1.
  const LocusLandmarks l =
      landmarks_of(system_from_roots({{0, 0}, real_root(1)}, {}, 1, true, 1));
  ASSERT_EQ(l.break_count, 1);
  EXPECT_NEAR(l.breaks[0].point.re, 0.5, 1e-12);
  EXPECT_NEAR(l.breaks[0].gain, 0.25, 1e-12);
  bool found = false;
  for (int i = 0; i < l.crossing_count; ++i)
    if (std::fabs(l.crossings[i].gain - 1) < 1e-9) {
      found = true;
      EXPECT_NEAR(l.crossings[i].omega, M_PI / 3, 1e-9);
      EXPECT_NEAR(l.crossings[i].point.re, 0.5, 1e-9);
      EXPECT_NEAR(l.crossings[i].point.im, std::sqrt(3.0) / 2, 1e-9);
    }
  EXPECT_TRUE(found);
  ASSERT_EQ(l.stable_count, 1);
  EXPECT_NEAR(l.stable[0].hi, 1, 1e-9);
}

TEST(LocusLandmarks, DoublePoleSharesItsDepartures) {
  // 1/(s² + 1)²: the pole j twice: 2φ = 180° − ∠(j − (−j))·2 = 180° − 180° = 0°: φ = 0.
  const LocusLandmarks l =
      landmarks_of(system_from_roots({{0, 1}, {0, -1}, {0, 1}, {0, -1}}, {}, 1));
  ASSERT_EQ(l.angle_count, 1);
  EXPECT_NEAR(l.angles[0].degrees, 0, 1e-9);
}

}  // namespace


namespace {

// Every sample of every present branch is a root of den + K·num at its gain.
void expect_roots_of_closed_loop(const SystemRecord& s, const LocusBranches& b) {
  for (int i = 0; i < b.count; ++i)
    for (int j = 0; j < b.branch_count; ++j) {
      if (!b.present[i][j]) continue;
      const Complex z = b.root[i][j];
      LongPoly d, nm;
      for (int k = 0; k <= s.pole_count; ++k) d.c[k] = s.den[k];
      for (int k = 0; k <= s.zero_count; ++k) nm.c[k] = s.num[k];
      const LongComplex x(z.re, z.im);
      const LongComplex v = d.at(x) + static_cast<long double>(b.gain[i]) * nm.at(x);
      const long double size = std::abs(d.at(std::abs(x) + 1.0L)) + std::fabs(b.gain[i]) * std::abs(nm.at(std::abs(x) + 1.0L));
      ASSERT_LT(static_cast<double>(std::abs(v) / size), 1e-6) << "sample " << i << " branch " << j;
    }
}

TEST(LocusBranches, ThirdOrderBranchesAreContinuous) {
  // 1/(s(s + 1)(s + 2)): three branches from 0, −1 and −2; the two from 0 and −1 meet at
  // −0.4226 and leave the axis; the grid is fine enough that no step jumps far.
  const SystemRecord s = system_from_roots({{0, 0}, real_root(-1), real_root(-2)}, {}, 1);
  const LocusBranches b = locus_branches(s.den, s.pole_count, s.num, s.zero_count, 1);
  ASSERT_EQ(b.branch_count, 3);
  EXPECT_FALSE(b.failed);
  expect_roots_of_closed_loop(s, b);
  EXPECT_EQ(b.gain[0], 0);
  for (int i = 1; i < b.count; ++i) {
    EXPECT_GT(b.gain[i], b.gain[i - 1]);
    for (int j = 0; j < 3; ++j) {
      const Complex a = b.root[i - 1][j], c = b.root[i][j];
      // Near the breakaway point the roots move like the square root of the gain step,
      // so the bound is the refinement's share with a margin.
      EXPECT_LT(std::hypot(a.re - c.re, a.im - c.im), 0.2) << i << " " << j;
    }
  }
  // The branch from −2 stays real and goes left; the far end is outside the plot.
  int left = -1;
  for (int j = 0; j < 3; ++j)
    if (b.root[0][j].re == -2) left = j;
  ASSERT_GE(left, 0);
  EXPECT_EQ(b.root[b.count - 1][left].im, 0);
  EXPECT_LT(b.root[b.count - 1][left].re, -2 * b.scale);
}

TEST(LocusBranches, MoreZerosThanPolesComeFromInfinity) {
  // (s + 1)(s + 2)/(s + 3): at K = 0 one root (−3); for K > 0 two roots, one of them
  // arriving from infinity.
  const SystemRecord s = system_from_roots({real_root(-3)}, {real_root(-1), real_root(-2)}, 1);
  const LocusBranches b = locus_branches(s.den, s.pole_count, s.num, s.zero_count, 1);
  ASSERT_EQ(b.branch_count, 2);
  EXPECT_EQ(b.present[0][0] + b.present[0][1], 1);
  EXPECT_TRUE(b.present[b.count - 1][0] && b.present[b.count - 1][1]);
  expect_roots_of_closed_loop(s, b);
}

TEST(LocusBranches, ComplementaryLocusGoesTheOtherWay) {
  // 1/(s + 1) with K < 0: the root 1·(−1) − K... s = −1 − K moves right.
  const SystemRecord s = system_from_roots({real_root(-1)}, {}, 1);
  const LocusBranches b = locus_branches(s.den, s.pole_count, s.num, s.zero_count, -1);
  EXPECT_LT(b.gain[b.count - 1], 0);
  EXPECT_GT(b.root[b.count - 1][0].re, 0);
  expect_roots_of_closed_loop(s, b);
}

}  // namespace

namespace {

// Systems at the edges of what the locus handles: every number it returns is finite.
TEST(RootLocusEdges, FiniteForEverySystem) {
  struct Case {
    std::string name;
    SystemRecord sys;
  };
  const std::vector<Case> cases = {
      {"no_poles", system_from_roots({}, {}, 2)},
      {"cancelled_pair", system_from_roots({real_root(-1)}, {real_root(-1)}, 1)},
      {"more_zeros", system_from_roots({real_root(-3)}, {real_root(-1), real_root(-2)}, 1)},
      {"degree_drop", system_from_roots({real_root(-1)}, {real_root(-2)}, 1)},
      {"quadruple_pole", system_from_roots({real_root(-1), real_root(-1), real_root(-1), real_root(-1)}, {}, 1)},
      {"integrators", system_from_roots({{0, 0}, {0, 0}}, {}, 1)},
      {"discrete_pole_at_one", system_from_roots({real_root(1)}, {}, 1, true, 0.1)},
  };
  auto finite = [](Complex z) { return std::isfinite(z.re) && std::isfinite(z.im); };
  for (const Case& c : cases) {
    for (bool negative : {false, true}) {
      const LocusLandmarks l = landmarks_of(c.sys, negative);
      EXPECT_TRUE(std::isfinite(l.centroid)) << c.name;
      for (int i = 0; i < l.break_count; ++i)
        EXPECT_TRUE(finite(l.breaks[i].point) && std::isfinite(l.breaks[i].gain)) << c.name;
      for (int i = 0; i < l.crossing_count; ++i)
        EXPECT_TRUE(finite(l.crossings[i].point) && std::isfinite(l.crossings[i].gain)) << c.name;
      for (int i = 0; i < l.angle_count; ++i) EXPECT_TRUE(std::isfinite(l.angles[i].degrees)) << c.name;
      const LocusBranches b = locus_branches(c.sys.den, c.sys.pole_count, c.sys.num,
                                             c.sys.zero_count, negative ? -1 : 1);
      for (int i = 0; i < b.count; ++i)
        for (int j = 0; j < b.branch_count; ++j) {
          if (b.present[i][j]) {
            ASSERT_TRUE(finite(b.root[i][j])) << c.name << " " << i;
          }
        }
    }
  }
}

TEST(RootLocusEdges, ZeroGainLeavesThePolesWhereTheyAre) {
  // 0/((s + 1)² + 1) and 0/(s(s + 2)): den + K·0 = den for every K, so no branch leaves
  // a pole: no asymptotes, break points, crossings or angles; the closed loop is as
  // stable as den, here for every K > 0 (roots −1 ± j and −2, 0 … the second has a pole
  // at 0 and is stable for no K).
  struct Case {
    std::string name;
    SystemRecord sys;
    int stable_count;
  };
  const std::vector<Case> cases = {
      {"complex_pair", system_from_roots({{-1, 1}, {-1, -1}}, {}, 0), 1},
      {"integrator", system_from_roots({{0, 0}, real_root(-2)}, {}, 0), 0},
      {"discrete", system_from_roots({real_root(0.5), real_root(-0.5)}, {}, 0, true, 1), 1},
  };
  for (const Case& c : cases) {
    const LocusLandmarks l = landmarks_of(c.sys);
    EXPECT_EQ(l.asymptote_count, 0) << c.name;
    EXPECT_EQ(l.break_count, 0) << c.name;
    EXPECT_EQ(l.crossing_count, 0) << c.name;
    EXPECT_EQ(l.angle_count, 0) << c.name;
    EXPECT_EQ(l.pole_count, c.sys.pole_count) << c.name;
    EXPECT_EQ(l.stable_count, c.stable_count) << c.name;
  }
}

TEST(RootLocusEdges, LargeGainKeepsEveryRoot) {
  // s³ + 3s² + 2s + K = u³ − u + K with u = s + 1. For K = 10¹² the roots are u ≈ −10⁴
  // and 10⁴·e^(±jπ/3) (the −u term moves them by about 10⁻⁴): s = −10001 and
  // 4999 ± j8660.25.
  const SystemRecord s = system_from_roots({{0, 0}, real_root(-1), real_root(-2)}, {}, 1);
  RootList roots{};
  bool failed = true;
  ASSERT_EQ(locus_roots_at(s.den, s.pole_count, s.num, s.zero_count, 1e12, roots, failed), 3);
  EXPECT_FALSE(failed);
  const std::vector<Complex> want = {{-10001, 0}, {4999, 8660.254}, {4999, -8660.254}};
  for (const Complex& w : want) {
    double best = INFINITY;
    for (int i = 1; i <= 3; ++i) best = std::fmin(best, std::hypot(roots[i].re - w.re, roots[i].im - w.im));
    EXPECT_LT(best, 0.01) << w.re << " " << w.im;
  }
}

TEST(RootLocusEdges, DegreeDropIsAStableRangeEnd) {
  // (s + 2)/(s + 1): (1 + K)s + (1 + 2K): stable for K > −0.5 and for K < −1; with
  // K > 0 alone, for every K.
  const SystemRecord s = system_from_roots({real_root(-1)}, {real_root(-2)}, 1);
  const LocusLandmarks pos = landmarks_of(s, false);
  ASSERT_EQ(pos.stable_count, 1);
  EXPECT_TRUE(pos.stable[0].hi_unbounded);
  const LocusLandmarks both = landmarks_of(s, true);
  ASSERT_EQ(both.stable_count, 2);
  EXPECT_TRUE(std::isinf(both.stable[0].lo));
  EXPECT_NEAR(both.stable[0].hi, -1, 1e-12);
  EXPECT_NEAR(both.stable[1].lo, -0.5, 1e-12);
}

}  // namespace
