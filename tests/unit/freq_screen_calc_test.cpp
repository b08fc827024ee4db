// The computations behind the frequency screen's table, rows, margins and options.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "freqresp/freq_margins.h"
#include "freqresp/freq_options.h"
#include "freqresp/freq_row.h"
#include "freqresp/freq_table.h"
#include "test_systems.h"

namespace {

constexpr Complex kOrigin{0, 0};

// 1/(s(s+1)): type 1, break at 1 rad/s.
SystemRecord integrator_lag() { return system_from_roots({kOrigin, real_root(-1)}, {}, 1); }

// ---------------------------------------------------------------------------------------
// Table frequencies

TEST(TableDecade, NudgedTowardsTheNextPowerOfTen) {
  struct Case {
    double omega;
    int want;
  };
  // log10 + 0.037, truncated, one lower when the sum is negative:
  // 0.1 -> -0.963 -> -1; 0.05 -> -1.264 -> -2; 9.5 -> 1.0147 -> 1; 9 -> 0.991 -> 0;
  // 0.9999 (tenths added up) -> 0.03696 -> 0.
  for (const Case& c : std::vector<Case>{
           {0.1, -1}, {0.05, -2}, {1, 0}, {0.9999, 0}, {9, 0}, {9.5, 1}, {10, 1}, {250, 2}})
    EXPECT_EQ(table_decade(c.omega), c.want) << c.omega;
}

std::vector<double> decade_steps(double from, double to, double step) {
  std::vector<double> v;
  for (int k = 0; from + k * step <= to * (1 + 1e-9); ++k) v.push_back(from + k * step);
  return v;
}

TEST(TableFrequencies, StepsOfTheDecadeUntilPastTheTop) {
  struct Case {
    std::string name;
    double lo, hi;
    std::vector<double> want;
  };
  std::vector<double> tenths_to_twenty = decade_steps(0.1, 0.9, 0.1);
  for (double w : decade_steps(1, 9, 1)) tenths_to_twenty.push_back(w);
  tenths_to_twenty.push_back(10);
  tenths_to_twenty.push_back(20);
  const std::vector<Case> cases = {
      // The range of 1/(s(s+1)): 0.1 ... 0.9, 1 ... 9, 10 and the first beyond, 20.
      {"default_range_of_one_break", 0.1, 10, tenths_to_twenty},
      // 3 is not beyond 3, so 4 still gets its row.
      {"top_reached_exactly", 0.5, 3, {0.5, 0.6, 0.7, 0.8, 0.9, 1, 2, 3, 4}},
      {"single_point_range", 2, 2, {2, 3}},
      // A start between the steps keeps its own digits; the next steps are rounded to
      // one digit: 0.37 + 0.1 = 0.47 -> 0.5.
      {"odd_start", 0.37, 0.7, {0.37, 0.5, 0.6, 0.7, 0.8}},
      {"no_positive_start", 0, 10, {}},
  };
  for (const Case& c : cases) {
    const std::vector<double> got = table_frequencies(c.lo, c.hi);
    ASSERT_EQ(got.size(), c.want.size()) << c.name;
    for (size_t k = 0; k < got.size(); ++k)
      EXPECT_NEAR(got[k], c.want[k], 1e-12 * c.want[k]) << c.name << " row " << k + 1;
  }
}

TEST(TableFrequencies, StopsAfterSeventySixRowsBelowTheTop) {
  // 0.01 to 1e7: nine rows per decade from 0.01 to 900000 are 8 decades, 72 rows; then
  // 1e6, 2e6, 3e6, 4e6 make 76, while 1e7 is still far above.
  const std::vector<double> got = table_frequencies(0.01, 1e7);
  ASSERT_EQ(static_cast<int>(got.size()), kTableMaxRows);
  EXPECT_NEAR(got[71], 900000, 1e-6);
  EXPECT_NEAR(got.back(), 4e6, 1e-3);
}

// ---------------------------------------------------------------------------------------
// Result rows

TEST(FreqRowAt, ValuesOnTheAxisAndTheUnitCircle) {
  struct Case {
    std::string name;
    SystemRecord sys;
    double omega;
    double re, im, mag, db, phase;
  };
  const double s2 = std::sqrt(0.5);
  const std::vector<Case> cases = {
      // 1/(j(j+1)) = 1/(-1+j) = (-1-j)/2; |G| = 1/√2 = -3.0103 dB (8.6859·ln 0.7071).
      {"integrator_lag_at_1", integrator_lag(), 1, -0.5, -0.5, s2, -3.0103, -135},
      // 1/(s+1) at 10: (1-10j)/101.
      {"lag_at_10", system_from_roots({real_root(-1)}, {}, 1), 10, 1.0 / 101, -10.0 / 101,
       1 / std::sqrt(101.0), -20.0432, -84.2894},
      // 0.5/(z-0.5) at ωT = π/2: z = j, G = 0.5/(j-0.5) = 0.5(-0.5-j)/1.25 = -0.2-0.4j,
      // |G| = 0.44721, phase -180° + 63.4349° = -116.5651°.
      {"discrete_at_quarter_turn",
       system_from_roots({real_root(0.5)}, {}, 0.5, true, 0.1), M_PI / 2 / 0.1, -0.2, -0.4,
       std::sqrt(0.2), -6.9896, -116.5651},
  };
  for (const Case& c : cases) {
    const FreqRowResult r = freq_row_at(c.sys, c.omega);
    ASSERT_EQ(r.status, FreqRowStatus::ok) << c.name;
    EXPECT_NEAR(r.row.G.re, c.re, 1e-9) << c.name;
    EXPECT_NEAR(r.row.G.im, c.im, 1e-9) << c.name;
    EXPECT_NEAR(r.row.mag, c.mag, 1e-9) << c.name;
    EXPECT_NEAR(r.row.db, c.db, 2e-4) << c.name;
    EXPECT_NEAR(r.row.phase_deg, c.phase, 2e-4) << c.name;
  }
}

TEST(FreqRowAt, PolesOnTheAxisAndDegenerateSystems) {
  struct Case {
    std::string name;
    SystemRecord sys;
    double omega;
    FreqRowStatus want;
  };
  SystemRecord no_numerator = integrator_lag();
  no_numerator.num = CoeffList{};
  SystemRecord zero_gain_discrete = system_from_roots({real_root(0.5)}, {}, 1, true, 0.1);
  zero_gain_discrete.root_locus_gain = 0;
  const std::vector<Case> cases = {
      // 1/(s²+1) at ω = 1: the denominator is exactly 0.
      {"pole_on_the_axis", system_from_roots({{0, 1}, {0, -1}}, {}, 1), 1,
       FreqRowStatus::at_pole},
      {"beside_the_pole", system_from_roots({{0, 1}, {0, -1}}, {}, 1), 1.5,
       FreqRowStatus::ok},
      {"numerator_all_zero", no_numerator, 1, FreqRowStatus::degenerate},
      {"discrete_gain_zero", zero_gain_discrete, 1, FreqRowStatus::degenerate},
  };
  for (const Case& c : cases) EXPECT_EQ(freq_row_at(c.sys, c.omega).status, c.want) << c.name;
}

TEST(FreqRowText, FieldsEndAtTheirColumns) {
  FreqRow row;
  row.omega = 1;
  row.G = {-0.5, -0.5};
  row.mag = 0.70710678;
  row.db = -3.0103;
  row.phase_deg = -135;
  // ω ends at column 10, Re at 23, Im at 36, |G| at 49, dB at 61, phase at 73.
  EXPECT_EQ(freq_row_text(row),
            "     1.000      -0.5000      -0.5000       0.7071       -3.01      -135.0");
}

TEST(FreqRowScaled, TwentyDecibelsIsAboutTenTimes) {
  FreqRow row;
  row.G = {-0.5, -0.5};
  row.mag = std::sqrt(0.5);
  row.phase_deg = -135;
  // e^(0.11513·20) = e^2.3026 = 10.00015.
  const FreqRow r = freq_row_scaled(row, 20);
  EXPECT_NEAR(r.G.re, -5.000075, 1e-5);
  EXPECT_NEAR(r.mag, 7.071174, 1e-5);
  EXPECT_NEAR(r.db, -3.0103 + 20.0002, 2e-3);
  EXPECT_DOUBLE_EQ(r.phase_deg, -135);
}

// ---------------------------------------------------------------------------------------
// Margins

TEST(Margins, CrossoverAndPhaseMargin) {
  struct Case {
    std::string name;
    SystemRecord sys;
    double gain_db, omega_hi;
    double omega, phase_margin;
  };
  const std::vector<Case> cases = {
      // 10(s+2)/(s(s+1)(s+5)): |G| = 1 gives 100(u+4) = u(u+1)(u+25) with u = ω²,
      // u³+26u²-75u-400 = 0, root u = 5, ω = √5. Phase there atan(√5/2) - 90° -
      // atan √5 - atan(√5/5) = 48.1897 - 90 - 65.9052 - 24.0948 = -131.8103°: PM 48.19°.
      {"lead_lag_as_it_is",
       system_from_roots({kOrigin, real_root(-1), real_root(-5)}, {real_root(-2)}, 10), 0, 50,
       std::sqrt(5.0), 48.1897},
      // 1/(s(s+1)) with +20 dB (k = e^2.3026 = 10.00015): ω²(ω²+1) = k², ω² =
      // (-1 + √(1+4k²))/2 = 9.51264, ω = 3.08426; PM = 90° - atan 3.08426 = 17.9635°.
      {"integrator_lag_raised", integrator_lag(), 20, 10, 3.08426, 17.9635},
  };
  for (const Case& c : cases) {
    const CrossoverResult r = crossover_after_gain(c.sys, c.gain_db, c.omega_hi);
    ASSERT_EQ(r.status, MarginStatus::found) << c.name;
    EXPECT_NEAR(r.row.omega, c.omega, 2e-3 * c.omega) << c.name;
    EXPECT_NEAR(r.row.db, 0, 0.02) << c.name;  // the changed system crosses 0 dB
    EXPECT_NEAR(r.phase_margin, c.phase_margin, 0.05) << c.name;
  }
}

TEST(Margins, CrossoverRowIsOfTheChangedSystem) {
  // At ω = √5 the lead-lag system above is G = e^(-j131.81°): Re = -cos 48.19° = -2/3,
  // Im = -sin 48.19° = -√5/3.
  const SystemRecord sys =
      system_from_roots({kOrigin, real_root(-1), real_root(-5)}, {real_root(-2)}, 10);
  const CrossoverResult r = crossover_after_gain(sys, 0, 50);
  ASSERT_EQ(r.status, MarginStatus::found);
  EXPECT_NEAR(r.row.G.re, -2.0 / 3, 2e-3);
  EXPECT_NEAR(r.row.G.im, -std::sqrt(5.0) / 3, 2e-3);
}

TEST(Margins, NoCrossover) {
  // 1/(s+1) never exceeds 0 dB, so a 10 dB cut leaves nothing that reaches 0 dB.
  const CrossoverResult r =
      crossover_after_gain(system_from_roots({real_root(-1)}, {}, 1), -10, 10);
  EXPECT_EQ(r.status, MarginStatus::not_found);
}

TEST(Margins, GainForAWantedPhase) {
  struct Case {
    std::string name;
    SystemRecord sys;
    double wanted_pm, gain_db, omega_hi;
    double omega, db;
  };
  const std::vector<Case> cases = {
      // Gain margin of 1/(s(s+1)(s+2)): the phase is -180° where atan ω + atan(ω/2) =
      // 90°, i.e. ω²/2 = 1, ω = √2; |G| = 1/(√2·√3·√6) = 1/6, -15.5630 dB (8.6859·ln 6).
      {"gain_margin_third_order",
       system_from_roots({kOrigin, real_root(-1), real_root(-2)}, {}, 1), 0, 0, 20,
       std::sqrt(2.0), -15.5630},
      // The same with 6 dB more gain: 6 dB less margin (e^(0.11513·6): +6.0001 dB).
      {"gain_margin_after_raise",
       system_from_roots({kOrigin, real_root(-1), real_root(-2)}, {}, 1), 0, 6, 20,
       std::sqrt(2.0), -9.5629},
      // 45° of phase margin for 1/(s(s+1)): phase -135° at ω = 1, |G| = 1/√2 there,
      // so the gain must rise by 3.0103 dB.
      {"phase_margin_45", integrator_lag(), 45, 0, 10, 1, -3.0103},
  };
  for (const Case& c : cases) {
    const PhaseTargetResult r = gain_for_phase(c.sys, c.wanted_pm, c.gain_db, c.omega_hi);
    ASSERT_EQ(r.status, MarginStatus::found) << c.name;
    EXPECT_NEAR(r.row.omega, c.omega, 2e-3 * c.omega) << c.name;
    EXPECT_NEAR(r.row.db, c.db, 0.01) << c.name;
    EXPECT_NEAR(r.row.phase_deg, c.wanted_pm - 180, 0.1) << c.name;
  }
}

TEST(Margins, PhaseNeverReached) {
  // The phase of 1/(s(s+1)) stays above -180°: no gain margin.
  const PhaseTargetResult r = gain_for_phase(integrator_lag(), 0, 0, 10);
  EXPECT_EQ(r.status, MarginStatus::not_found);
  EXPECT_DOUBLE_EQ(r.target_phase_deg, -180);
}

TEST(Margins, DegenerateSystem) {
  SystemRecord sys = integrator_lag();
  sys.num = CoeffList{};
  EXPECT_EQ(crossover_after_gain(sys, 0, 10).status, MarginStatus::degenerate);
  EXPECT_EQ(gain_for_phase(sys, 45, 0, 10).status, MarginStatus::degenerate);
}

// ---------------------------------------------------------------------------------------
// Options and header

TEST(FreqOptions, NValueClamps) {
  struct Case {
    double in, want;
  };
  for (const Case& c : std::vector<Case>{
           {-300, -270}, {-270, -270}, {-269.9, -269.9}, {-180, -180}, {-0.11, -0.11},
           {-0.1, 0}, {0, 0}, {45, 0}})
    EXPECT_DOUBLE_EQ(n_value_clamped(c.in), c.want) << c.in;
}

TEST(FreqOptions, RangeCheck) {
  struct Case {
    double lo, hi;
    RangeCheck want;
  };
  for (const Case& c : std::vector<Case>{{0.1, 10, RangeCheck::ok},
                                         {0, 10, RangeCheck::not_positive},
                                         {-1, 10, RangeCheck::not_positive},
                                         {10, 10, RangeCheck::not_ascending},
                                         {20, 10, RangeCheck::not_ascending},
                                         {0.1, INFINITY, RangeCheck::not_finite}})
    EXPECT_EQ(range_check(c.lo, c.hi), c.want) << c.lo << " " << c.hi;
}

TEST(FreqOptions, ErrorConstantNames) {
  struct Case {
    int type;
    std::string name, unit;
  };
  for (const Case& c : std::vector<Case>{{0, "Kp", "      "},
                                         {1, "Kv", " sec-1"},
                                         {2, "Ka", " sec-2"},
                                         {3, "K", "      "},
                                         {-1, "K", "      "}}) {
    const ErrorConstantName n = error_constant_name(c.type);
    EXPECT_EQ(n.name, c.name) << c.type;
    EXPECT_EQ(n.unit, c.unit) << c.type;
  }
}

TEST(FreqOptions, CursorStepCrossesTheRangeInTwoHundredSteps) {
  // (10/0.1)^(1/200) = 10^(1/100) = 1.0232930.
  EXPECT_NEAR(cursor_step_for(0.1, 10), 1.0232930, 1e-7);
}

}  // namespace
