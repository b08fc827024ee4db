#include "timeresp/discretize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "test_systems.h"

namespace {

constexpr Complex kOrigin{0, 0};
const double kA = std::exp(-1.0);  // e^(-T) for T = 1

// The step response transform X = G/s of a system given by its roots.
SampledResponse sampled_step_response(std::vector<Complex> poles, std::vector<Complex> zeros,
                                      double K, double T) {
  poles.push_back(kOrigin);
  SystemRecord x = system_from_roots(poles, zeros, K);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  EXPECT_FALSE(ex.expansion_failed);
  SampledResponse s;
  sample_response(ex, T, s);
  return s;
}

// Zero-order-hold equivalents worked out by hand from the z-transforms of the sampled
// step responses, G(z) = (z - 1)/z · Z{x(kT)}, with T = 1 and a = e^(-1).
struct ZohCase {
  std::string name;
  std::vector<Complex> poles, zeros;
  double K;
  std::vector<Complex> z_poles;  // in list order: complex, distinct real, copies
  std::vector<double> num;       // N(z), ascending
  std::vector<Complex> z_zeros;  // roots of N and the zero at 0, sorted
  double kpn, k;
  // The adopted G(z).
  std::vector<double> g_den, g_num;
  double g_bode, g_rl;
};
void PrintTo(const ZohCase& c, std::ostream* os) { *os << c.name; }

std::vector<ZohCase> zoh_cases() {
  const double c1 = std::cos(1.0), s1 = std::sin(1.0);
  return {
      // x(t) = 1 - e^-t: N = 1 - a; G(z) = (1 - a)/(z - a).
      {"first_order", {real_root(-1)}, {}, 1,
       {real_root(kA), real_root(1)}, {1 - kA}, {kOrigin}, 1 - kA, (1 - kA) / kA,
       {-kA, 1}, {1 - kA}, -(1 - kA) / kA, 1 - kA},
      // x(t) = 1 - cos t: N = (1 - cos 1)(z + 1); G(z) = 0.4597(z + 1)/(z² - 2cos1 z + 1).
      {"undamped_pair", {{0, 1}, {0, -1}}, {}, 1,
       {{c1, s1}, {c1, -s1}, real_root(1)}, {1 - c1, 1 - c1}, {real_root(-1), kOrigin},
       1 - c1, -(1 - c1),
       {1, -2 * c1, 1}, {1 - c1, 1 - c1}, 1 - c1, 1 - c1},
      // x(t) = sin t: the pair's residue is -j/2; X(z) = z sin1 (z - 1)/((z² - 2z cos1 + 1)(z - 1)).
      {"pair_with_zero_at_origin", {{0, 1}, {0, -1}}, {kOrigin}, 1,
       {{c1, s1}, {c1, -s1}, real_root(1)}, {-s1, s1}, {real_root(1), kOrigin}, s1, s1,
       {1, -2 * c1, 1}, {-s1, s1}, -s1, s1},
      // x(t) = 1 - e^-t - t e^-t: N = (1 - 2a) z + a²; the copy of a comes last.
      {"double_pole", {real_root(-1), real_root(-1)}, {}, 1,
       {real_root(kA), real_root(1), real_root(kA)}, {kA * kA, 1 - 2 * kA},
       {real_root(-kA * kA / (1 - 2 * kA)), kOrigin}, 1 - 2 * kA, -1,
       {kA * kA, -2 * kA, 1}, {kA * kA, 1 - 2 * kA}, 1, 1 - 2 * kA},
  };
}

class ZohEquivalent : public ::testing::TestWithParam<ZohCase> {};

void expect_roots(const RootList& got, uint8_t n, const std::vector<Complex>& want) {
  ASSERT_EQ(n, want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i + 1].re, want[i].re, 1e-9) << "root " << i + 1;
    EXPECT_NEAR(got[i + 1].im, want[i].im, 1e-9) << "root " << i + 1;
  }
}

void expect_coeffs(const CoeffList& got, const std::vector<double>& want) {
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], i < want.size() ? want[i] : 0.0, 1e-9) << "coefficient " << i;
}

TEST_P(ZohEquivalent, SampledTransform) {
  const ZohCase& c = GetParam();
  SampledResponse s = sampled_step_response(c.poles, c.zeros, c.K, 1.0);
  expect_roots(s.poles, s.pole_count, c.z_poles);
  expect_coeffs(s.num, c.num);
  ASSERT_FALSE(s.roots_failed);
  expect_roots(s.zeros, s.zero_count, c.z_zeros);
  EXPECT_NEAR(s.kpn, c.kpn, 1e-9);
  EXPECT_NEAR(s.k, c.k, 1e-9);
}

TEST_P(ZohEquivalent, AdoptedSystem) {
  const ZohCase& c = GetParam();
  SampledResponse s = sampled_step_response(c.poles, c.zeros, c.K, 1.0);
  SystemRecord g;
  ASSERT_TRUE(step_equivalent(s, 1.0, g));
  EXPECT_TRUE(g.discrete);
  EXPECT_EQ(g.sample_time, 1.0);
  EXPECT_EQ(g.pole_count, c.g_den.size() - 1);
  EXPECT_EQ(g.zero_count, c.z_zeros.size() - 1);
  expect_coeffs(g.den, c.g_den);
  expect_coeffs(g.num, c.g_num);
  EXPECT_NEAR(g.bode_gain, c.g_bode, 1e-9);
  EXPECT_NEAR(g.root_locus_gain, c.g_rl, 1e-9);
  // No pole of G at z = 1 is left, and no zero at the origin.
  for (int j = 1; j <= g.pole_count; ++j) EXPECT_FALSE(g.poles[j] == (Complex{1, 0}));
  for (int j = 1; j <= g.zero_count; ++j) EXPECT_FALSE(g.zeros[j] == kOrigin);
}

INSTANTIATE_TEST_SUITE_P(StepInvariant, ZohEquivalent, ::testing::ValuesIn(zoh_cases()),
                         [](const auto& info) { return info.param.name; });

// The numerator must reproduce the samples: x(0), x(T) and x(2T) are the first terms of
// the series of X(z) = z·N(z)/D(z) in powers of 1/z, here checked against the response
// evaluated in closed form.
TEST(SampledResponse, SeriesGivesTheSamples) {
  const double T = 0.5;
  SampledResponse s = sampled_step_response({{-1, 2}, {-1, -2}, real_root(-3)}, {real_root(-2)},
                                            4, T);
  CoeffList d{};
  poly_from_roots(s.poles, s.pole_count, d);
  // Long division of z·N by D (both degree n in z): coefficients of z^0, z^-1, z^-2.
  const int n = s.pole_count;
  std::vector<double> rem(n + 2, 0.0);
  for (int i = 0; i < n; ++i) rem[i + 1] = s.num[i];  // z·N
  std::vector<double> q;
  for (int step = 0; step < 3; ++step) {
    const double c = rem[n];
    q.push_back(c);
    for (int i = 0; i <= n; ++i) rem[i] -= c * d[i];
    for (int i = n; i > 0; --i) rem[i] = rem[i - 1];  // times z
    rem[0] = 0;
  }
  SystemRecord x = system_from_roots({{-1, 2}, {-1, -2}, real_root(-3), kOrigin},
                                     {real_root(-2)}, 4);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  EXPECT_NEAR(q[0], response_at_time(ex, 0), 1e-9);
  EXPECT_NEAR(q[1], response_at_time(ex, T), 1e-9);
  EXPECT_NEAR(q[2], response_at_time(ex, 2 * T), 1e-9);
}

TEST(SampledResponse, NegativeSamplingTimeIsUsedByItsSize) {
  SampledResponse neg = sampled_step_response({real_root(-1)}, {}, 1, -1.0);
  EXPECT_NEAR(neg.poles[1].re, kA, 1e-12);
  EXPECT_NEAR(neg.num[0], 1 - kA, 1e-12);
}

TEST(SampledResponse, ZeroSamplingTimePutsEveryPoleAtOne) {
  SampledResponse s = sampled_step_response({real_root(-1), real_root(-4)}, {}, 1, 0.0);
  ASSERT_EQ(s.pole_count, 3);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(s.poles[j], (Complex{1, 0}));
}

// Without the step's pole at s = 0 there is no sampled pole at z = 1 to take out.
TEST(StepEquivalent, RefusedWithoutThePoleOfTheStep) {
  SystemRecord x = system_from_roots({real_root(-1), real_root(-2)}, {}, 1);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  SampledResponse s;
  sample_response(ex, 1.0, s);
  SystemRecord g = x;
  EXPECT_FALSE(step_equivalent(s, 1.0, g));
  EXPECT_EQ(g, x);
}

}  // namespace
