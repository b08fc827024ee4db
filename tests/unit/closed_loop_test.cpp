#include "feedback/closed_loop.h"
#include "feedback/loop_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_systems.h"

namespace {

constexpr double kTol = 1e-9;

RootsMoved moved(std::initializer_list<int> roots) {
  RootsMoved m{};
  for (int i : roots) m[i] = true;
  return m;
}

LoopSettings unity() { return LoopSettings{}; }

void expect_coeffs(const CoeffList& got, const std::vector<double>& want, const std::string& what) {
  for (size_t j = 0; j < got.size(); ++j)
    EXPECT_NEAR(got[j], j < want.size() ? want[j] : 0.0, kTol) << what << " coefficient " << j;
}

// ---------------------------------------------------------------------------------------
// Selection texts

TEST(RootsSelected, DigitsAndPartners) {
  // Poles 1, 2 a pair, 3, 4 a pair (pairs first), and a list of two real poles.
  const SystemRecord pairs = system_from_roots({{-1, 1}, {-1, -1}, {-2, 3}, {-2, -3}}, {}, 1);
  const SystemRecord reals = system_from_roots({real_root(-1), real_root(-2)}, {}, 1);
  // Sorted, a pair comes first: poles 1, 2 the pair, 3 and 4 real.
  const SystemRecord mixed =
      system_from_roots({real_root(-1), real_root(-2), {-1, 2}, {-1, -2}}, {}, 1);
  // The partner goes by position, wherever the pair stands.
  SystemRecord pair_last;
  pair_last.pole_count = 4;
  pair_last.poles[1] = real_root(-1);
  pair_last.poles[2] = real_root(-2);
  pair_last.poles[3] = {-1, 2};
  pair_last.poles[4] = {-1, -2};
  struct Case {
    std::string text;
    const SystemRecord* sys;
    RootsMoved want;
  };
  const std::vector<Case> cases = {
      {"", &mixed, moved({})},
      {"3", &pairs, moved({3, 4})},
      {"4", &pairs, moved({3, 4})},
      {"2", &pairs, moved({1, 2})},
      {"13", &pair_last, moved({1, 3, 4})},
      {"3", &pair_last, moved({3, 4})},
      {"1", &pair_last, moved({1})},
      {"13", &mixed, moved({1, 2, 3})},
      {"4", &mixed, moved({4})},
      {"13", &pairs, moved({1, 2, 3, 4})},
      {"2 1,", &reals, moved({1, 2})},
      {"05x9-", &mixed, moved({})},
      {"1111", &reals, moved({1})},
      // A root the list does not have is never flagged: it would move a root at 0.
      {"34", &reals, moved({})},
      {"23", &reals, moved({2})},
  };
  for (const Case& c : cases) {
    const RootsMoved got = roots_selected(c.text, c.sys->poles, c.sys->pole_count);
    EXPECT_EQ(got, c.want) << "'" << c.text << "'";
  }
}

// ---------------------------------------------------------------------------------------
// Static factor of the moved roots of a discrete system

TEST(MovedStaticFactor, ProductOfOneMinusRoot) {
  // Poles sorted: the pair 0.5 ± 0.5j, then 0.5 and 1.
  const SystemRecord g =
      system_from_roots({{0.5, 0.5}, {0.5, -0.5}, real_root(0.5), real_root(1)}, {}, 1, true, 0.1);
  struct Case {
    RootsMoved m;
    double want;
  };
  const std::vector<Case> cases = {
      {moved({}), 1},
      {moved({4}), 1},          // the pole at 1 is skipped
      {moved({3}), 0.5},        // 1 - 0.5
      {moved({3, 4}), 0.5},
      {moved({1, 2}), 0.5},     // (0.5 - 0.5j)(0.5 + 0.5j) = 0.25 + 0.25
      {moved({1, 2, 3}), 0.25},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(moved_static_factor(g.poles, g.pole_count, c.m), c.want, 1e-15);
  // Within 1e-8 of 1 counts as 1; just outside it does not.
  RootList near{};
  near[1] = real_root(1 + 5e-9);
  near[2] = real_root(1 - 2e-8);
  EXPECT_EQ(moved_static_factor(near, 2, moved({1})), 1);
  EXPECT_NEAR(moved_static_factor(near, 2, moved({2})), 2e-8, 1e-16);
}

// ---------------------------------------------------------------------------------------
// Closed loops worked out by hand

struct LoopCase {
  std::string name;
  SystemRecord plant;
  LoopSettings loop;
  bool bode_form;
  std::vector<double> den, num;  // closed loop, ascending powers, den monic
  double root_locus_gain, bode_gain;
  std::vector<Complex> zeros;    // in roots_sort order
};

LoopSettings gains(double kc, double kfb, double kh = 1) {
  LoopSettings s;
  s.controller_gain = kc;
  s.feedback_gain = kfb;
  s.feedback_block_gain = kh;
  return s;
}

LoopSettings with_moved(LoopSettings s, RootsMoved poles, RootsMoved zeros) {
  s.poles_moved = poles;
  s.zeros_moved = zeros;
  return s;
}

TEST(ClosedLoop, WorkedByHand) {
  const SystemRecord integrator_lag = system_from_roots({real_root(0), real_root(-1)}, {}, 1);
  const SystemRecord lead_plant =
      system_from_roots({real_root(0), real_root(-1), real_root(-5)}, {real_root(-2)}, 10);
  const SystemRecord two_lags = system_from_roots({real_root(-1), real_root(-2)}, {}, 1);
  const SystemRecord with_zero =
      system_from_roots({real_root(-1), real_root(-2)}, {real_root(-3)}, 1);
  const SystemRecord discrete =
      system_from_roots({real_root(0.5), real_root(1)}, {}, 1, true, 0.1);
  const std::vector<LoopCase> cases = {
      // 1/(s(s+1)) with unity feedback: s² + s + 1 over 1.
      {"unity_integrator_lag", integrator_lag, unity(), false, {1, 1, 1}, {1}, 1, 1, {}},
      {"unity_integrator_lag_bode", integrator_lag, unity(), true, {1, 1, 1}, {1}, 1, 1, {}},
      // 10(s+2)/(s(s+1)(s+5)): s³ + 6s² + 5s + 10s + 20 over 10s + 20.
      {"unity_lead", lead_plant, unity(), false, {20, 15, 6, 1}, {20, 10}, 10, 1, {real_root(-2)}},
      // Kc·Kfb = 1 as before, the forward path twice as strong: 2/(s² + s + 1).
      {"controller_2_feedback_half", integrator_lag, gains(2, 0.5), false, {1, 1, 1}, {2}, 2, 2, {}},
      // Loop gain 4: s² + s + 4; Kh = 4 divides the forward path: Kc/Kh = 0.5.
      {"kh_divides_forward", integrator_lag, gains(2, 2, 4), true, {4, 1, 1}, {0.5}, 0.5, 0.125, {}},
      // 1/((s+1)(s+2)), pole -2 (pole 1) in the feedback path: (s + 2)/(s² + 3s + 3);
      // static gain 2/3.
      {"moved_pole_is_zero", two_lags, with_moved(unity(), moved({1}), moved({})), false,
       {3, 3, 1}, {2, 1}, 1, 2.0 / 3, {real_root(-2)}},
      // The same in the gain form: the feedback block 1/(1 + s/2) has static gain 1, so
      // the forward path keeps static gain 1/2: (0.5s + 1)/(s² + 3s + 3).
      {"moved_pole_is_zero_bode", two_lags, with_moved(unity(), moved({1}), moved({})), true,
       {3, 3, 1}, {1, 0.5}, 0.5, 1.0 / 3, {real_root(-2)}},
      // (s+3)/((s+1)(s+2)), zero moved: 1/(s² + 4s + 5), static gain 1/5.
      {"moved_zero", with_zero, with_moved(unity(), moved({}), moved({1})), false, {5, 4, 1}, {1},
       1, 0.2, {}},
      // Gain form: the block (1 + s/3) has static gain 1, the forward path keeps 3/2:
      // 3/(s² + 4s + 5).
      {"moved_zero_bode", with_zero, with_moved(unity(), moved({}), moved({1})), true, {5, 4, 1},
       {3}, 3, 0.6, {}},
      // 1/((z - 0.5)(z - 1)) with the pole at 0.5 moved and Kh = 0.5 (its static factor):
      // z² - 1.5z + 1.5 over 2(z - 0.5); static gain -1/1.5.
      {"discrete_moved_half", discrete, with_moved(gains(1, 1, 0.5), moved({1}), moved({})), false,
       {1.5, -1.5, 1}, {-1, 2}, 2, -2.0 / 3, {real_root(0.5)}},
      // The pole at 1 moved, Kh = 1: z² - 1.5z + 1.5 over z - 1, static gain -1/1.5.
      {"discrete_moved_one", discrete, with_moved(unity(), moved({2}), moved({})), false,
       {1.5, -1.5, 1}, {-1, 1}, 1, -2.0 / 3, {real_root(1)}},
  };
  for (const LoopCase& c : cases) {
    const ClosedLoop got = closed_loop_compute(c.plant, c.loop, c.bode_form);
    ASSERT_EQ(got.outcome, LoopOutcome::closed) << c.name;
    const SystemRecord& s = got.system;
    expect_coeffs(s.den, c.den, c.name + " den");
    expect_coeffs(s.num, c.num, c.name + " num");
    EXPECT_EQ(s.pole_count, c.den.size() - 1) << c.name;
    EXPECT_NEAR(s.root_locus_gain, c.root_locus_gain, kTol) << c.name;
    EXPECT_NEAR(s.bode_gain, c.bode_gain, kTol) << c.name;
    ASSERT_EQ(s.zero_count, c.zeros.size()) << c.name;
    for (size_t i = 0; i < c.zeros.size(); ++i) {
      EXPECT_NEAR(s.zeros[i + 1].re, c.zeros[i].re, kTol) << c.name;
      EXPECT_NEAR(s.zeros[i + 1].im, c.zeros[i].im, kTol) << c.name;
    }
    EXPECT_EQ(s.discrete, c.plant.discrete) << c.name;
    EXPECT_EQ(s.sample_time, c.plant.sample_time) << c.name;
  }
}

TEST(ClosedLoop, PolesOfTheCharacteristicPolynomial) {
  // s² + s + 1: -1/2 ± j √3/2.
  const ClosedLoop a =
      closed_loop_compute(system_from_roots({real_root(0), real_root(-1)}, {}, 1), unity(), false);
  ASSERT_EQ(a.system.pole_count, 2);
  EXPECT_NEAR(a.system.poles[1].re, -0.5, kTol);
  EXPECT_NEAR(std::fabs(a.system.poles[1].im), std::sqrt(3.0) / 2, kTol);
  EXPECT_NEAR(a.system.poles[2].im, -a.system.poles[1].im, kTol);
  // s³ + 6s² + 15s + 20: sum of the poles -6, product -20, pairwise products 15.
  const ClosedLoop b = closed_loop_compute(
      system_from_roots({real_root(0), real_root(-1), real_root(-5)}, {real_root(-2)}, 10),
      unity(), false);
  ASSERT_EQ(b.system.pole_count, 3);
  const Complex* p = &b.system.poles[1];
  const double sum = p[0].re + p[1].re + p[2].re;
  // One real pole and a pair: product = real · |pair|², pairwise = |pair|² + 2·real·Re(pair).
  const int r = p[2].im == 0 ? 2 : 0;
  const int c = r == 2 ? 0 : 1;
  const double pair2 = p[c].re * p[c].re + p[c].im * p[c].im;
  EXPECT_NEAR(sum, -6, 1e-9);
  EXPECT_NEAR(p[r].re * pair2, -20, 1e-9);
  EXPECT_NEAR(pair2 + 2 * p[r].re * p[c].re, 15, 1e-9);
}

TEST(ClosedLoop, RefusedLoops) {
  // Four zeros stay and one pole is moved: five zeros.
  const SystemRecord biproper = system_from_roots(
      {real_root(-1), real_root(-2), real_root(-3), real_root(-4)},
      {real_root(-5), real_root(-6), real_root(-7), real_root(-8)}, 1);
  EXPECT_EQ(closed_loop_compute(biproper, with_moved(unity(), moved({2}), moved({})), false).outcome,
            LoopOutcome::too_many_zeros);
  // With one zero moved as well it fits again: three zeros stay, one pole joins them.
  EXPECT_EQ(
      closed_loop_compute(biproper, with_moved(unity(), moved({2}), moved({1})), false).outcome,
      LoopOutcome::closed);
  // A loop gain beyond the double range leaves no polynomial whose roots can be found.
  const SystemRecord g = system_from_roots({real_root(0), real_root(-1)}, {real_root(-2)}, 1);
  EXPECT_EQ(closed_loop_compute(g, gains(1e200, 1e200), false).outcome, LoopOutcome::roots_failed);
}

TEST(ClosedLoop, PlantWithoutGainClosesToZero) {
  const SystemRecord g = system_from_roots({real_root(-1), real_root(-2)}, {}, 0);
  for (bool bode : {false, true}) {
    const ClosedLoop got = closed_loop_compute(g, gains(3, 2), bode);
    ASSERT_EQ(got.outcome, LoopOutcome::closed);
    expect_coeffs(got.system.den, {2, 3, 1}, "den");
    expect_coeffs(got.system.num, {}, "num");
    EXPECT_EQ(got.system.bode_gain, 0);
    EXPECT_EQ(got.system.root_locus_gain, 0);
  }
}

// ---------------------------------------------------------------------------------------
// The plant's roots as the screen lists them

TEST(LoopRootText, BothForms) {
  struct Case {
    char letter;
    int index;
    Complex root;
    bool polar;
    std::string want;
  };
  // -1 ± 2j: modulus √5 = 2.2361, angle π - atan 2 = 2.0344. Numbers below 10 keep
  // every column for decimals (width 7 with a sign: 4 decimals).
  const std::vector<Case> cases = {
      {'P', 1, {-1, 2}, false, "P1 = -1.0000 + j2.0000"},
      {'Z', 2, {-1, -2}, false, "Z2 = -1.0000 - j2.0000"},
      {'P', 3, {0.5, 0}, false, "P3 =  0.5000"},
      {'P', 1, {-1, 2}, true, "P1 = 2.2361<+2.0344 rad"},
      {'Z', 1, {-1, -2}, true, "Z1 = 2.2361<-2.0344 rad"},
      // A negative real root: angle π, written with "+".
      {'P', 2, {-2, 0}, true, "P2 = 2.0000<+3.1416 rad"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(loop_root_text(c.letter, c.index, c.root, c.polar), c.want);
}

}  // namespace
