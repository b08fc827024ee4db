#include "timeresp/expansion.h"

#include <gtest/gtest.h>

#include "lang/language.h"
#include "platform/screen.h"

#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/console.h"
#include "test_systems.h"
#include "timeresp/expansion_note.h"

namespace {

constexpr Complex kOrigin{0, 0};

// The expansion of a copy of x (a discrete X is changed into X/z on the way).
ResponseExpansion expand(SystemRecord x) {
  ResponseExpansion ex;
  expansion_compute(x, ex);
  return ex;
}

double rel_tol(double expected) { return 1e-9 * std::max(1.0, std::fabs(expected)); }

// ---------------------------------------------------------------------------------------
// Continuous responses against closed forms worked out by partial fractions by hand.

// A response transform X and its inverse transform, at a time t or a sample k.
template <typename Arg>
struct ResponseCase {
  std::string name;
  SystemRecord x;
  std::function<double(Arg)> expected;
};
template <typename Arg>
void PrintTo(const ResponseCase<Arg>& c, std::ostream* os) {
  *os << c.name;
}
using ContinuousCase = ResponseCase<double>;
using DiscreteCase = ResponseCase<int>;

std::vector<ContinuousCase> continuous_cases() {
  using std::cos, std::exp, std::sin;
  return {
      {"step_into_first_order", system_from_roots({real_root(-1), kOrigin}, {}, 1),
       [](double t) { return 1 - exp(-t); }},
      {"step_into_double_pole", system_from_roots({real_root(-1), real_root(-1), kOrigin}, {}, 1),
       [](double t) { return 1 - exp(-t) - t * exp(-t); }},
      {"step_into_complex_pair", system_from_roots({{-1, 2}, {-1, -2}, kOrigin}, {}, 1),
       [](double t) { return 0.2 - exp(-t) * (0.2 * cos(2 * t) + 0.1 * sin(2 * t)); }},
      {"step_with_zero",
       system_from_roots({real_root(-1), real_root(-2), kOrigin}, {real_root(-3)}, 1),
       [](double t) { return 1.5 - 2 * exp(-t) + 0.5 * exp(-2 * t); }},
      {"step_into_triple_pole",
       system_from_roots({real_root(-1), real_root(-1), real_root(-1), kOrigin}, {}, 1),
       [](double t) { return 1 - exp(-t) * (1 + t + t * t / 2); }},
      {"step_into_quadruple_pole",
       system_from_roots({real_root(-1), real_root(-1), real_root(-1), real_root(-1), kOrigin},
                         {}, 1),
       [](double t) { return 1 - exp(-t) * (1 + t + t * t / 2 + t * t * t / 6); }},
      // 2/(s²(s+2)) = 1/s² - 0.5/s + 0.5/(s+2)
      {"double_pole_at_origin", system_from_roots({real_root(-2), kOrigin, kOrigin}, {}, 2),
       [](double t) { return t - 0.5 + 0.5 * exp(-2 * t); }},
      {"unstable_pole", system_from_roots({real_root(1), kOrigin}, {}, 1),
       [](double t) { return exp(t) - 1; }},
      // s/(s(s²+1)): the step's pole is cancelled, its residue is 0.
      {"cancelled_step_pole", system_from_roots({{0, 1}, {0, -1}, kOrigin}, {kOrigin}, 1),
       [](double t) { return sin(t); }},
  };
}

class ContinuousResponse : public testing::TestWithParam<ContinuousCase> {};

TEST_P(ContinuousResponse, MatchesClosedForm) {
  const ResponseExpansion ex = expand(GetParam().x);
  ASSERT_TRUE(ex.expansion_done);
  ASSERT_FALSE(ex.expansion_failed);
  for (int i = 0; i <= 200; ++i) {
    const double t = 0.05 * i;
    const double want = GetParam().expected(t);
    EXPECT_NEAR(response_at_time(ex, t), want, rel_tol(want)) << "t = " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContinuousResponse, testing::ValuesIn(continuous_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(Expansion, RowsOfRealPolesHoldTheirCoefficients) {
  // 1/(s(s+1)²) = -1/(s+1) - 1/(s+1)² + 1/s; the sorted poles are -1, -1, 0.
  SystemRecord x = system_from_roots({real_root(-1), real_root(-1), kOrigin}, {}, 1);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  ASSERT_EQ(ex.complex_count, 0);
  ASSERT_EQ(ex.group_count, 2);
  EXPECT_EQ(ex.real_poles[1], -1);
  EXPECT_NEAR(ex.real_terms[1][1], -1, 1e-12);
  EXPECT_NEAR(ex.real_terms[1][2], -1, 1e-12);
  EXPECT_EQ(ex.real_terms[1][3], 0);
  EXPECT_EQ(ex.real_poles[2], 0);
  EXPECT_NEAR(ex.real_terms[2][1], 1, 1e-12);
}

TEST(Expansion, ComplexPolesGetTheirResidues) {
  // 1/(s(s²+2s+5)): residue at -1+2j is 1/((-1+2j)·4j) = -0.1 + 0.05j.
  SystemRecord x = system_from_roots({{-1, 2}, {-1, -2}, kOrigin}, {}, 1);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  ASSERT_EQ(ex.complex_count, 2);
  ASSERT_EQ(ex.group_count, 1);
  const double sign = x.poles[1].im > 0 ? 1 : -1;
  EXPECT_NEAR(ex.residues[1].re, -0.1, 1e-12);
  EXPECT_NEAR(ex.residues[1].im, sign * 0.05, 1e-12);
  EXPECT_NEAR(ex.residues[2].im, -sign * 0.05, 1e-12);
  EXPECT_EQ(ex.real_poles[3], 0);
  EXPECT_NEAR(ex.real_terms[3][1], 0.2, 1e-12);
}

TEST(Expansion, TermsBelowTheExponentBoundAreLeftOut) {
  // 1/((s+1)(s+2)) = e^-t - e^-2t: tiny but positive at t = 80, exactly 0 once every
  // exponent is below -85.
  SystemRecord x = system_from_roots({real_root(-1), real_root(-2)}, {}, 1);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  EXPECT_GT(response_at_time(ex, 80), 0);
  EXPECT_EQ(response_at_time(ex, 90), 0.0);
  // The pole at 0 of a step response never decays.
  SystemRecord step = system_from_roots({real_root(-1), kOrigin}, {}, 1);
  expansion_compute(step, ex);
  EXPECT_EQ(response_at_time(ex, 100), 1.0);
}

TEST(Expansion, AGrowthBeyondRangeIsInfiniteNotNaN) {
  // 1/(s(s - 1e308)) = -1e-308/s + 1e-308/(s - 1e308): at t = 1 the second term is
  // 1e-308·e^(1e308), beyond any real, so x is +infinite; the unused t, t², t³
  // coefficients (0) must not turn 0·∞ into NaN.
  SystemRecord x = system_from_roots({real_root(1e308), kOrigin}, {}, 1);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  ASSERT_TRUE(ex.expansion_done && !ex.expansion_failed);
  const double at_one = response_at_time(ex, 1.0);
  EXPECT_TRUE(std::isinf(at_one) && at_one > 0) << at_one;
  EXPECT_NEAR(response_at_time(ex, 0.0), 0.0, 1e-300);
  // The discrete z/(z - 1e300)·1/(z - 1) grows as (1e300)^k: beyond any real by k = 2.
  SystemRecord d = system_from_roots({real_root(1e300), real_root(1)}, {kOrigin}, 1, true, 1);
  ResponseExpansion dx;
  expansion_compute(d, dx);
  discrete_prepare(dx, 20);
  const double at_twenty = response_at_sample(dx, 20);
  EXPECT_FALSE(std::isnan(at_twenty));
  EXPECT_TRUE(std::isinf(at_twenty)) << at_twenty;
}

TEST(Expansion, GlobalEntryPointsWorkOnTheWorkSystem) {
  work_system = system_from_roots({real_root(-1), kOrigin}, {}, 1);
  expansion_compute();
  EXPECT_TRUE(response_expansion.expansion_done);
  EXPECT_NEAR(response_at_time(1.0), 1 - std::exp(-1.0), 1e-12);
}

TEST(Factorial, SmallValues) {
  EXPECT_EQ(factorial(-1), 1);
  EXPECT_EQ(factorial(0), 1);
  EXPECT_EQ(factorial(1), 1);
  EXPECT_EQ(factorial(4), 24);
  EXPECT_EQ(factorial(7), 5040);
}

// ---------------------------------------------------------------------------------------
// Discrete responses x(k), derived by hand from X(z).

std::vector<DiscreteCase> discrete_cases() {
  auto d = [](std::initializer_list<Complex> p, std::initializer_list<Complex> z) {
    return system_from_roots(p, z, 1, true, 0.1);
  };
  using std::pow;
  return {
      // z/((z-1)(z-0.5)): the step's zero at 0 cancels; X/z = 2/(z-1) - 2/(z-0.5).
      {"step_into_first_order", d({real_root(1), real_root(0.5)}, {kOrigin}),
       [](int k) { return 2 - 2 * pow(0.5, k); }},
      // z/((z-1)(z+0.5)): X/z = (2/3)/(z-1) - (2/3)/(z+0.5); the second term alternates.
      {"negative_pole", d({real_root(1), real_root(-0.5)}, {kOrigin}),
       [](int k) { return 2.0 / 3 * (1 - pow(-0.5, k)); }},
      {"double_pole", d({real_root(0.5), real_root(0.5)}, {kOrigin}),
       [](int k) { return 2 * k * pow(0.5, k); }},
      {"triple_pole", d({real_root(0.5), real_root(0.5), real_root(0.5)}, {kOrigin}),
       [](int k) { return 2.0 * k * (k - 1) * pow(0.5, k); }},
      // z/(z-p)^4 <-> C(k,3)·p^(k-3)
      {"quadruple_pole",
       d({real_root(0.5), real_root(0.5), real_root(0.5), real_root(0.5)}, {kOrigin}),
       [](int k) { return k * (k - 1.0) * (k - 2.0) / 6 * pow(0.5, k - 3); }},
      // 1/z: X/z = 1/z², a pulse of height 1 at k = 1.
      {"unit_delay", d({kOrigin}, {}), [](int k) { return k == 1 ? 1.0 : 0.0; }},
      // 1/(z(z-1)) = z^-2 + z^-3 + ...
      {"delayed_step", d({real_root(1), kOrigin}, {}), [](int k) { return k >= 2 ? 1.0 : 0.0; }},
      // z/(z²+0.25) = 2·(0.5z)/(z²+0.25) <-> 2·0.5^k·sin(kπ/2)
      {"complex_pair", d({{0, 0.5}, {0, -0.5}}, {kOrigin}),
       [](int k) { return 2 * pow(0.5, k) * std::sin(k * M_PI / 2); }},
  };
}

class DiscreteResponse : public testing::TestWithParam<DiscreteCase> {};

TEST_P(DiscreteResponse, MatchesInverseTransform) {
  ResponseExpansion ex = expand(GetParam().x);
  ASSERT_FALSE(ex.expansion_failed);
  discrete_prepare(ex, 3.0);
  EXPECT_EQ(ex.last_sample, 30);
  for (int16_t k = 0; k <= 30; ++k) {
    const double want = GetParam().expected(k);
    EXPECT_NEAR(response_at_sample(ex, k), want, rel_tol(want)) << "k = " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DiscreteResponse, testing::ValuesIn(discrete_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(DiscretePrepare, MarksNegativeAndOriginRows) {
  SystemRecord x = system_from_roots({real_root(1), real_root(-0.5), {0.3, 0.4}, {0.3, -0.4}},
                                     {kOrigin}, 1, true, 0.5);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  ASSERT_EQ(ex.complex_count, 2);
  discrete_prepare(ex, 10.2);
  EXPECT_EQ(ex.last_sample, 20);
  EXPECT_FALSE(ex.negative[1]);
  EXPECT_NEAR(ex.log_mag[1], std::log(0.5), 1e-12);
  EXPECT_NEAR(std::fabs(ex.angle[1]), std::atan2(0.4, 0.3), 1e-12);
  // Rows 3 and 4: the real poles -0.5 and 1 in ascending order.
  EXPECT_TRUE(ex.negative[3]);
  EXPECT_NEAR(ex.log_mag[3], std::log(0.5), 1e-12);
  EXPECT_EQ(ex.angle[3], 0);
  EXPECT_FALSE(ex.negative[4]);
  EXPECT_FALSE(ex.at_origin[4]);

  // A sample count beyond the 16-bit range is held at its end.
  discrete_prepare(ex, 1e6);
  EXPECT_EQ(ex.last_sample, 32767);
}

// The origin test is strict: a pole of modulus exactly 1e-4 still has powers p^k, so the
// formula and the table must both treat it as an ordinary pole.
TEST(PoleAtOrigin, IsStrictlyInsideTheRadius) {
  struct Case {
    double magnitude;
    bool at_origin;
  };
  for (const Case c : {Case{0, true}, Case{0.99e-4, true}, Case{1e-4, false}, Case{2e-4, false}}) {
    EXPECT_EQ(pole_at_origin(c.magnitude), c.at_origin) << c.magnitude;
  }
  SystemRecord x = system_from_roots({real_root(1), real_root(1e-4)}, {kOrigin}, 1, true, 1);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  discrete_prepare(ex, 5);
  for (int i = 1; i <= ex.group_count; ++i) EXPECT_FALSE(ex.at_origin[i]) << i;
}

// One unit coefficient at a time, p = 0.5, from the pairs of the z-transform table:
// z/(z-p)² <-> k·p^(k-1) = (k/p)·p^k, so a1 = 1/p = 2;
// z/(z-p)³ <-> k(k-1)/2·p^(k-2) = (k² - k)/(2p²)·p^k, so a1 = -2, a2 = 2;
// z/(z-p)⁴ <-> k(k-1)(k-2)/6·p^(k-3) = (k³ - 3k² + 2k)/(6p³)·p^k, so a1 = 8/3, a2 = -4,
// a3 = 4/3.
TEST(SamplePowers, MatchTheTransformTable) {
  struct Case {
    int power;
    long double a1, a2, a3;
  };
  for (const Case c : {Case{2, 2, 0, 0}, Case{3, -2, 2, 0}, Case{4, 8.0L / 3, -4, 4.0L / 3}}) {
    RealTerms r{};
    r[c.power] = 1;
    const SamplePowers a = sample_powers(r, 0.5L);
    EXPECT_NEAR(static_cast<double>(a.a1), static_cast<double>(c.a1), 1e-15) << c.power;
    EXPECT_NEAR(static_cast<double>(a.a2), static_cast<double>(c.a2), 1e-15) << c.power;
    EXPECT_NEAR(static_cast<double>(a.a3), static_cast<double>(c.a3), 1e-15) << c.power;
  }
}

TEST(DiscreteAdjust, CancelsTheFirstZeroAtTheOrigin) {
  SystemRecord x = system_from_roots({real_root(1), real_root(0.5)}, {real_root(0.3), kOrigin}, 2,
                                     true, 1);
  ASSERT_TRUE(discrete_adjust(x));
  EXPECT_EQ(x.zero_count, 1);
  EXPECT_EQ(x.zeros[1].re, 0.3);
  // 2z(z - 0.3) divided by z is 2z - 0.6.
  EXPECT_NEAR(x.num[0], -0.6, 1e-15);
  EXPECT_NEAR(x.num[1], 2, 1e-15);
  EXPECT_EQ(x.num[2], 0);
  EXPECT_EQ(x.pole_count, 2);
}

TEST(DiscreteAdjust, AddsAPoleAtTheOriginOtherwise) {
  SystemRecord x = system_from_roots({real_root(0.5)}, {real_root(0.2)}, 1, true, 1);
  ASSERT_TRUE(discrete_adjust(x));
  ASSERT_EQ(x.pole_count, 2);
  EXPECT_EQ(x.poles[1].re, 0.5);
  EXPECT_EQ(x.poles[2], kOrigin);
  // (z - 0.5)·z
  EXPECT_EQ(x.den[0], 0);
  EXPECT_EQ(x.den[1], -0.5);
  EXPECT_EQ(x.den[2], 1);
}

TEST(DiscreteAdjust, RefusesASixthPole) {
  const SystemRecord before = system_from_roots(
      {real_root(0.1), real_root(0.2), real_root(0.3), real_root(0.4), real_root(0.5)},
      {real_root(-1)}, 1, true, 1);
  SystemRecord x = before;
  EXPECT_FALSE(discrete_adjust(x));
  EXPECT_EQ(x, before);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  EXPECT_TRUE(ex.expansion_done);
  EXPECT_TRUE(ex.expansion_failed);
}

// ---------------------------------------------------------------------------------------
// Expansions that cannot be made: the record says so, and what was found before stays.

// A denominator c0 + c1·u + u² in u = s - p with p = -10⁴, c0 = c1 = 5e-3: its value and
// slope at p are both below 1e-10 of its constant term (about 1e8), yet the slope is not
// small against the second derivative, so a simple and a double pole cannot be told apart.
SystemRecord ambiguous_double_pole() {
  SystemRecord s;
  s.pole_count = 2;
  s.poles[1] = s.poles[2] = real_root(-1e4);
  const long double p = -1e4L, c0 = 5e-3L, c1 = 5e-3L;
  s.den[0] = static_cast<double>(c0 - c1 * p + p * p);
  s.den[1] = static_cast<double>(c1 - 2 * p);
  s.den[2] = 1;
  s.num[0] = 1;
  return s;
}

// A valid pole -3 of 1/((s+3)(s+2)) followed by -1, which is no pole of it.
SystemRecord pole_list_off_the_denominator() {
  SystemRecord s = system_from_roots({real_root(-3), real_root(-2)}, {}, 1);
  s.poles[2] = real_root(-1);
  return s;
}

struct FailingCase {
  std::string name;
  SystemRecord x;
  int rows_kept;  // real rows found before the failure
  ExpansionFailure why = ExpansionFailure::unclear;
};

TEST(ExpansionFailure, IsReportedAndKeepsEarlierTerms) {
  const std::vector<FailingCase> cases = {
      // Step into four poles at z = 1: X(z)/z has a five-fold pole at 1.
      {"five_fold_discrete",
       system_from_roots({real_root(1), real_root(1), real_root(1), real_root(1), real_root(1)},
                         {kOrigin}, 1, true, 1),
       0, ExpansionFailure::too_repeated},
      {"five_fold_continuous", system_from_roots({kOrigin, kOrigin, kOrigin, kOrigin, kOrigin}, {}, 1),
       0, ExpansionFailure::too_repeated},
      {"ambiguous_multiplicity", ambiguous_double_pole(), 0},
      {"not_a_pole", pole_list_off_the_denominator(), 1},
      // 1/(s² + 1)² and 1/((z - 0.5)² + 0.25)²: the residue formula N/D' divides by a
      // vanishing slope at a double complex pole.
      {"double_complex_pair",
       system_from_roots({Complex{0, 1}, Complex{0, -1}, Complex{0, 1}, Complex{0, -1}, kOrigin}, {}, 1),
       0},
      // The same pair as the coefficient form leaves it from s⁴ + 2s² + 1: two pairs
      // 2e-5 apart, whose residues would be huge and cancel.
      {"nearly_double_complex_pair",
       system_from_roots({Complex{0, 1.00001}, Complex{0, -1.00001}, Complex{0, 0.99999},
                          Complex{0, -0.99999}, kOrigin},
                         {}, 1),
       0},
      {"double_complex_pair_discrete",
       system_from_roots({Complex{0.5, 0.5}, Complex{0.5, -0.5}, Complex{0.5, 0.5}, Complex{0.5, -0.5},
                          real_root(1)},
                         {kOrigin}, 1, true, 0.5),
       0},
      // 1e308/(s(s² + 1e-6)): D' = 3p² + 1e-6 is -2e-6 at p = ±0.001j, so the residue
      // there is 1e308/(-2e-6) = -5e313, past the largest real.
      {"residue_beyond_range",
       system_from_roots({Complex{0, 1e-3}, Complex{0, -1e-3}, kOrigin}, {}, 1e308), 0,
       ExpansionFailure::overflow},
      // 1e308/(s(s + 0.001)): the term at -0.001 is 1e308/(-0.001) = -1e311.
      {"real_term_beyond_range", system_from_roots({real_root(-1e-3), kOrigin}, {}, 1e308), 0,
       ExpansionFailure::overflow},
  };
  for (const FailingCase& c : cases) {
    SystemRecord x = c.x;
    ResponseExpansion ex;
    expansion_compute(x, ex);
    EXPECT_TRUE(ex.expansion_done) << c.name;
    EXPECT_TRUE(ex.expansion_failed) << c.name;
    EXPECT_EQ(ex.group_count, c.rows_kept) << c.name;
    EXPECT_EQ(ex.failure, c.why) << c.name;
  }
  // The row found before the failure: 1/((s+3)(s+2)) has -1/(s+3).
  SystemRecord x = pole_list_off_the_denominator();
  ResponseExpansion ex;
  expansion_compute(x, ex);
  EXPECT_EQ(ex.real_poles[1], -3);
  EXPECT_NEAR(ex.real_terms[1][1], -1, 1e-12);
}

TEST(ExpansionFailure, TheComputationWritesNothingAndTheNoteGoesWhereTheCursorStands) {
  pc::window(1, 1, 80, 25);
  pc::clrscr();
  pc::gotoxy(5, 3);
  lang_b[48] = "no expansion";
  auto shown = [] {
    std::string s;
    for (int c = 5; c < 17; ++c) s += static_cast<char>(pc::cell_at(c, 3).ch);
    return s;
  };
  // Neither a failed nor a successful expansion touches the screen or the cursor.
  SystemRecord x = pole_list_off_the_denominator();
  ResponseExpansion ex;
  expansion_compute(x, ex);
  ASSERT_TRUE(ex.expansion_failed);
  SystemRecord ok = system_from_roots({real_root(-1), kOrigin}, {}, 1);
  ResponseExpansion fine;
  expansion_compute(ok, fine);
  EXPECT_EQ(shown(), std::string(12, ' '));
  EXPECT_EQ(pc::wherex(), 5);
  EXPECT_EQ(pc::wherey(), 3);
  // The screen's note: the text at the cursor, then a line break.
  expansion_failure_note(ex);
  EXPECT_EQ(shown(), "no expansion");
  EXPECT_EQ(pc::wherex(), 1);
  EXPECT_EQ(pc::wherey(), 4);
}

TEST(ExpansionFailure, TheNoteNamesTheReason) {
  const struct {
    ExpansionFailure why;
    int slot;
  } cases[] = {{ExpansionFailure::unclear, 48},
               {ExpansionFailure::too_repeated, 131},
               {ExpansionFailure::overflow, 133}};
  for (int slot : {48, 131, 133}) lang_b[slot] = "text " + std::to_string(slot);
  for (const auto& c : cases) {
    pc::window(1, 1, 80, 25);
    pc::clrscr();
    ResponseExpansion ex;
    ex.expansion_failed = true;
    ex.failure = c.why;
    expansion_failure_note(ex);
    std::string row;
    for (int col = 1; col <= 9; ++col) row += static_cast<char>(pc::cell_at(col, 1).ch);
    EXPECT_EQ(row, ("text " + std::to_string(c.slot) + "  ").substr(0, 9)) << c.slot;
  }
}

TEST(ExpansionFailure, QuadruplePoleWithStepIsStillExpanded) {
  // Four poles at 0.5 with the step: the multiplicity limit is four, not reached here.
  SystemRecord x = system_from_roots(
      {real_root(1), real_root(0.5), real_root(0.5), real_root(0.5), real_root(0.5)}, {kOrigin},
      1, true, 1);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  EXPECT_FALSE(ex.expansion_failed);
  EXPECT_EQ(ex.group_count, 2);
}

// ---------------------------------------------------------------------------------------
// Random stable systems: the expansion against an independent computation of the same
// response (integration of the state equations, or the difference equation).

struct RandomSystem {
  std::vector<Complex> poles, zeros;
  double K;
};

// Up to four poles, apart from each other by at least 0.1 or repeated exactly.
RandomSystem random_system(std::mt19937& rng, bool discrete) {
  std::uniform_real_distribution<double> u(0, 1);
  RandomSystem s;
  const int np = 1 + static_cast<int>(u(rng) * 4);
  auto far_enough = [&](Complex c) {
    for (const Complex& p : s.poles)
      if (std::hypot(p.re - c.re, p.im - c.im) < 0.1) return false;
    return true;
  };
  while (static_cast<int>(s.poles.size()) < np) {
    const int room = np - static_cast<int>(s.poles.size());
    const double kind = u(rng);
    if (room >= 2 && kind < 0.35) {
      const Complex c = discrete ? Complex{-0.6 + 1.2 * u(rng), 0.1 + 0.6 * u(rng)}
                                 : Complex{-2 + 1.7 * u(rng), 0.2 + 2.8 * u(rng)};
      if (!far_enough(c)) continue;
      s.poles.push_back(c);
      s.poles.push_back(Complex{c.re, -c.im});
    } else if (!s.poles.empty() && s.poles.back().im == 0 && kind < 0.55) {
      s.poles.push_back(s.poles.back());  // a repeated real pole
    } else {
      const Complex c = discrete ? real_root(-0.9 + 1.8 * u(rng)) : real_root(-3 + 2.7 * u(rng));
      if (!far_enough(c)) continue;
      s.poles.push_back(c);
    }
  }
  const int max_zeros = discrete ? np : np - 1;
  const int nz = static_cast<int>(u(rng) * (max_zeros + 1));
  while (static_cast<int>(s.zeros.size()) < nz) {
    if (nz - static_cast<int>(s.zeros.size()) >= 2 && u(rng) < 0.3) {
      const Complex c{-2 + 4 * u(rng), 0.1 + 2 * u(rng)};
      s.zeros.push_back(c);
      s.zeros.push_back(Complex{c.re, -c.im});
    } else {
      s.zeros.push_back(real_root(-3 + 6 * u(rng)));
    }
  }
  s.K = (0.5 + 2.5 * u(rng)) * (u(rng) < 0.5 ? -1 : 1);
  return s;
}

SystemRecord record_of(const RandomSystem& r, bool discrete, std::vector<Complex> extra_poles,
                       std::vector<Complex> extra_zeros) {
  std::vector<Complex> poles = r.poles, zeros = r.zeros;
  poles.insert(poles.end(), extra_poles.begin(), extra_poles.end());
  zeros.insert(zeros.end(), extra_zeros.begin(), extra_zeros.end());
  return system_from_roots(poles, zeros, r.K, discrete, discrete ? 1 : 0);
}

// Step response of G = num/den (den monic, strictly proper) by fourth-order Runge-Kutta
// on the controllable canonical form, sampled every `every` steps of h.
std::vector<double> integrated_step_response(const SystemRecord& g, double h, int steps, int every) {
  const int n = g.pole_count;
  std::vector<long double> x(n, 0), k1(n), k2(n), k3(n), k4(n), tmp(n);
  auto deriv = [&](const std::vector<long double>& s, std::vector<long double>& d) {
    for (int i = 0; i + 1 < n; ++i) d[i] = s[i + 1];
    long double last = 1;  // the unit step
    for (int i = 0; i < n; ++i) last -= g.den[i] * s[i];
    d[n - 1] = last;
  };
  auto output = [&]() {
    long double y = 0;
    for (int i = 0; i < n; ++i) y += g.num[i] * x[i];
    return static_cast<double>(y);
  };
  std::vector<double> out{output()};
  for (int s = 1; s <= steps; ++s) {
    deriv(x, k1);
    for (int i = 0; i < n; ++i) tmp[i] = x[i] + h / 2 * k1[i];
    deriv(tmp, k2);
    for (int i = 0; i < n; ++i) tmp[i] = x[i] + h / 2 * k2[i];
    deriv(tmp, k3);
    for (int i = 0; i < n; ++i) tmp[i] = x[i] + h * k3[i];
    deriv(tmp, k4);
    for (int i = 0; i < n; ++i) x[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
    if (s % every == 0) out.push_back(output());
  }
  return out;
}

// Step response of G(z) = num/den from its difference equation.
std::vector<double> recurrence_step_response(const SystemRecord& g, int samples) {
  const int n = g.pole_count;
  std::vector<long double> y(samples, 0);
  for (int k = 0; k < samples; ++k) {
    long double acc = 0;
    for (int i = 0; i <= n; ++i) {
      const int j = k - n + i;
      if (j >= 0) acc += g.num[i];  // u(j) = 1 for j >= 0
      if (i < n && j >= 0) acc -= g.den[i] * y[j];
    }
    y[k] = acc;  // den is monic
  }
  return std::vector<double>(y.begin(), y.end());
}

TEST(ExpansionProperty, ContinuousStepResponsesMatchIntegration) {
  std::mt19937 rng(20240611);
  for (int trial = 0; trial < 150; ++trial) {
    const RandomSystem r = random_system(rng, false);
    const SystemRecord g = record_of(r, false, {}, {});
    SystemRecord x = record_of(r, false, {kOrigin}, {});
    ResponseExpansion ex;
    expansion_compute(x, ex);
    ASSERT_FALSE(ex.expansion_failed) << "trial " << trial;
    const std::vector<double> sim = integrated_step_response(g, 1e-3, 6000, 250);
    double scale = 1;
    for (double v : sim) scale = std::max(scale, std::fabs(v));
    for (size_t i = 0; i < sim.size(); ++i) {
      const double t = 0.25 * static_cast<double>(i);
      ASSERT_NEAR(response_at_time(ex, t), sim[i], 1e-7 * scale) << "trial " << trial << " t " << t;
    }
  }
}

TEST(ExpansionProperty, DiscreteStepResponsesMatchTheDifferenceEquation) {
  std::mt19937 rng(777);
  for (int trial = 0; trial < 150; ++trial) {
    const RandomSystem r = random_system(rng, true);
    const SystemRecord g = record_of(r, true, {}, {});
    SystemRecord x = record_of(r, true, {real_root(1)}, {kOrigin});
    ResponseExpansion ex;
    expansion_compute(x, ex);
    ASSERT_FALSE(ex.expansion_failed) << "trial " << trial;
    discrete_prepare(ex, 40);
    const std::vector<double> rec = recurrence_step_response(g, 41);
    double scale = 1;
    for (double v : rec) scale = std::max(scale, std::fabs(v));
    for (int16_t k = 0; k <= 40; ++k)
      ASSERT_NEAR(response_at_sample(ex, k), rec[k], 1e-9 * scale) << "trial " << trial << " k " << k;
  }
}

}  // namespace
