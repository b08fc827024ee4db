#include "numeric/tf_eval.h"

#include <cmath>
#include <numbers>

#include "complex_near.h"
#include "system/system_record.h"

namespace {

constexpr double pi = std::numbers::pi;

struct PolyEvalCase {
  const char* name;
  CoeffList den, num;
  Complex s;
  Complex G;
  double phase;
  int type;
  double low_ratio;
};

void PrintTo(const PolyEvalCase& c, std::ostream* os) { *os << c.name; }

class TfEvalPolyTest : public testing::TestWithParam<PolyEvalCase> {};

TEST_P(TfEvalPolyTest, ValueOnTheImaginaryAxis) {
  const PolyEvalCase& c = GetParam();
  Complex G{};
  double mag = 0, phase = 0, low_ratio = 0;
  int16_t type = 99;
  bool degenerate = true;
  tf_eval_poly(c.den, c.num, c.s, G, mag, phase, low_ratio, type, degenerate);
  EXPECT_FALSE(degenerate);
  EXPECT_TRUE(complex_near(G, c.G, 1e-15));
  EXPECT_NEAR(mag, std::hypot(c.G.re, c.G.im), 1e-15);
  EXPECT_NEAR(phase, c.phase, 1e-15);
  EXPECT_EQ(type, c.type);
  EXPECT_DOUBLE_EQ(low_ratio, c.low_ratio);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, TfEvalPolyTest,
    testing::Values(
        // 1/(s+1) at j: 1/(1+j) = (1-j)/2
        PolyEvalCase{"FirstOrder", {1, 1}, {1}, {0, 1}, {0.5, -0.5}, -pi / 4, 0, 1},
        // 1/(s(s+1)) at j: 1/(j-1) = (-1-j)/2, phase -3π/4 on the plot scale
        PolyEvalCase{"Integrator", {0, 1, 1}, {1}, {0, 1}, {-0.5, -0.5}, -3 * pi / 4, 1, 1},
        // s/(s+1) at j: j(1-j)/2 = (1+j)/2
        PolyEvalCase{"Differentiator", {1, 1}, {0, 1}, {0, 1}, {0.5, 0.5}, pi / 4, -1, 1},
        // 10/((s+1)(s+2)(s+5)) = 10/(s³+8s²+17s+10) at 2j: 10/(-32 + 26j)... below
        PolyEvalCase{"ThirdOrder",
                     {10, 17, 8, 1},
                     {10},
                     {0, 2},
                     {10 * -22.0 / (22.0 * 22 + 26 * 26), 10 * -26.0 / (22.0 * 22 + 26 * 26)},
                     std::atan(26.0 / 22.0) - pi,
                     0,
                     1},
        // 4/(s²+2s+4)·(s+3) at 2j: 4(3+2j)/(4j) = 2 - 3j
        PolyEvalCase{"WithZero", {4, 2, 1}, {12, 4}, {0, 2}, {2, -3}, std::atan(-1.5), 0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TfEvalPoly, DegenerateLeavesValueAndPhase) {
  struct Case {
    CoeffList den, num;
    int type;
  };
  // The first non-zero index is 6 for an all-zero list; type is written either way.
  for (const Case& c : {Case{{1, 1}, {0}, -6}, Case{{0}, {0, 2}, 5}}) {
    Complex G{7, 8};
    double mag = 0, phase = 9, low_ratio = 10;
    int16_t type = 0;
    bool degenerate = false;
    tf_eval_poly(c.den, c.num, {0, 1}, G, mag, phase, low_ratio, type, degenerate);
    EXPECT_TRUE(degenerate);
    EXPECT_EQ(mag, 1.0);
    EXPECT_EQ(G, (Complex{7, 8}));
    EXPECT_EQ(phase, 9);
    EXPECT_EQ(low_ratio, 10);
    EXPECT_EQ(type, c.type);
  }
}

TEST(TfEvalPoly, ExactlyAtAPoleOrAZeroStaysFinite) {
  Complex G;
  double mag = 0, phase = 0, low_ratio = 0;
  int16_t type = 0;
  bool degenerate = true;
  // 1/(s² + 1) at s = j: a pole on the axis.
  tf_eval_poly({1, 0, 1}, {1}, {0, 1}, G, mag, phase, low_ratio, type, degenerate);
  EXPECT_TRUE(std::isfinite(mag));
  EXPECT_GT(mag, 1e20);
  // (s² + 1)/(s + 2) at s = j: a zero on the axis gives 0 and a finite amplitude.
  tf_eval_poly({2, 1}, {1, 0, 1}, {0, 1}, G, mag, phase, low_ratio, type, degenerate);
  EXPECT_EQ(mag, 0.0);
  EXPECT_NEAR(gain_db(mag), 8.6859 * std::log(1e-30), 1e-9);
  EXPECT_NEAR(gain_db(1 / std::sqrt(2.0)), -3.0103, 1e-4);
}

TEST(TfEvalPz, ProductOfFactors) {
  RootList poles{}, zeros{};
  poles[1] = {-1, 1};
  poles[2] = {-1, -1};
  zeros[1] = {-3, 0};
  Complex G;
  // 2(s + 3)/((s + 1)² + 1) at s = j: 2(3 + j)/(1 + 2j) = 2 - 2j
  tf_eval_pz(poles, zeros, 2, 1, 2, {0, 1}, G);
  EXPECT_TRUE(complex_near(G, {2, -2}, 1e-15));
  // Only the counted entries take part.
  tf_eval_pz(poles, zeros, 0, 0, 3, {0, 1}, G);
  EXPECT_EQ(G, (Complex{3, 0}));
}

TEST(TfEvalUnitCircle, UsesTheUpperHalfOfTheCircle) {
  RootList poles{}, zeros{};
  poles[1] = {0.5, 0};
  struct Case {
    double w, T;
    Complex G;  // 1/(z - 0.5)
  };
  for (const Case& c : {Case{pi, 1, {-1 / 1.5, 0}},          // z = -1
                        Case{pi / 2, 1, {-0.4, -0.8}},       // z = j
                        Case{1.5 * pi, 1, {-0.4, -0.8}},     // z = j, not -j
                        Case{5 * pi, 0.1, {-0.4, -0.8}}}) {  // wT = π/2 again
    Complex G;
    double mag = 0, phase = 0;
    tf_eval_unit_circle(poles, zeros, 1, 0, 1, c.w, c.T, G, mag, phase);
    EXPECT_TRUE(complex_near(G, c.G, 1e-12)) << "w·T = " << c.w * c.T;
    EXPECT_NEAR(mag, std::hypot(c.G.re, c.G.im), 1e-12);
  }
}

// --- frequency searches on a system ---------------------------------------------------------

class FrequencySearch : public testing::Test {
 protected:
  void SetUp() override { system_record_init(); }

  // A continuous all-pole system 1/den.
  static void continuous(CoeffList den) {
    work_system.den = den;
    work_system.num = {1};
  }
  // A discrete 0.5/(z - 0.5) sampled at 0.1 s.
  static void discrete() {
    work_system.discrete = true;
    work_system.pole_count = 1;
    work_system.poles[1] = {0.5, 0};
    work_system.root_locus_gain = 0.5;
    work_system.sample_time = 0.1;
  }
  static FreqSystem sys() { return freq_system_of(work_system); }
};

TEST_F(FrequencySearch, GainOfFirstOrderLag) {
  continuous({1, 1});
  const FreqSearchResult r = freq_for_gain(sys(), 8.6859 * std::log(1 / std::sqrt(2.0)), 2, 0.5);
  EXPECT_TRUE(r.found());
  EXPECT_NE(r.status, FreqSearchStatus::degenerate);
  EXPECT_NEAR(r.w, 1, 1e-3);
  EXPECT_NEAR(r.phase, -std::atan(r.w), 0.01);
  // The last evaluation comes back for the screens.
  EXPECT_NEAR(gain_db(r.last.mag), 8.6859 * std::log(1 / std::sqrt(2.0)), 0.01);
}

TEST_F(FrequencySearch, PhaseOfFirstOrderLag) {
  continuous({1, 1});
  const FreqSearchResult r = freq_for_phase(sys(), -pi / 4, 2, 0.5, 10);
  EXPECT_TRUE(r.found());
  EXPECT_NEAR(r.w, 1, 2e-3);
  EXPECT_NEAR(r.phase, -pi / 4, 0.001);
}

TEST_F(FrequencySearch, ThirdOrderLagCrossesMinus180AtRootThree) {
  // 1/(s + 1)³ has phase -3·atan(w), -π at w = √3, where |G| = 1/8.
  continuous({1, 3, 3, 1});
  FreqSearchResult r = freq_for_phase(sys(), -pi, 2, 1, 1);
  EXPECT_TRUE(r.found());
  EXPECT_NEAR(r.w, std::sqrt(3.0), 2e-3);

  r = freq_for_gain(sys(), 8.6859 * std::log(0.125), 2, 1);
  EXPECT_TRUE(r.found());
  EXPECT_NEAR(r.w, std::sqrt(3.0), 2e-3);
  EXPECT_NEAR(r.phase, -pi, 0.01);

  // With the reach 15·0.1 below √3 the phase search gives up.
  r = freq_for_phase(sys(), -pi, 2, 1, 0.1);
  EXPECT_FALSE(r.found());
}

TEST_F(FrequencySearch, DiscreteSystemOnTheUnitCircle) {
  // 0.5/(e^{jθ} - 0.5): phase -π/2 where cos θ = 0.5; |G| = 0.5 where cos θ = 0.25.
  discrete();
  FreqSearchResult r = freq_for_phase(sys(), -pi / 2, 8, 5, 30);
  EXPECT_TRUE(r.found());
  EXPECT_NE(r.status, FreqSearchStatus::degenerate);
  EXPECT_NEAR(r.w, (pi / 3) / 0.1, 0.02);

  r = freq_for_gain(sys(), 8.6859 * std::log(0.5), 8, 5);
  EXPECT_TRUE(r.found());
  EXPECT_NEAR(r.w, std::acos(0.25) / 0.1, 0.02);
}

TEST_F(FrequencySearch, FailuresAreReported) {
  continuous({1, 1});
  // Equal start frequencies give no secant.
  EXPECT_FALSE(freq_for_gain(sys(), -3, 1, 1).found());
  EXPECT_FALSE(freq_for_phase(sys(), -0.5, 1, 1, 10).found());
  // A first-order lag never gains +10 dB nor lags by more than π/2.
  EXPECT_FALSE(freq_for_gain(sys(), 10, 2, 0.5).found());
  EXPECT_FALSE(freq_for_phase(sys(), -2, 2, 0.5, 1000).found());
  // Frequencies must be positive.
  EXPECT_FALSE(freq_for_gain(sys(), -3, 2, 0).found());
}

TEST_F(FrequencySearch, DegenerateSystemStalls) {
  continuous({1, 1});
  work_system.num = {0};
  FreqSearchResult r = freq_for_gain(sys(), -3, 2, 0.5);
  EXPECT_EQ(r.status, FreqSearchStatus::degenerate);
  EXPECT_FALSE(r.found());
  r = freq_for_phase(sys(), -1, 2, 0.5, 10);
  EXPECT_EQ(r.status, FreqSearchStatus::degenerate);
  EXPECT_FALSE(r.found());
}

}  // namespace
