#include "freqresp/freq_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "test_systems.h"

namespace {

constexpr Complex kOrigin{0, 0};
constexpr double kDb = 8.6859;  // dB per unit of ln|G|
const double kLn10 = std::log(10.0);

FreqSettings range(double lo, double hi) {
  FreqSettings s;
  s.omega_lo = lo;
  s.omega_hi = hi;
  return s;
}

// ---------------------------------------------------------------------------------------
// Default range

TEST(RoundSignificant, Table) {
  struct Case {
    double x;
    int n;
    double want;
  };
  for (const Case& c : std::vector<Case>{{1, 1, 1},
                                          {0.5, 1, 0.5},
                                          {0.1, 1, 0.1},
                                          {2.236, 1, 2},
                                          {37.2, 1, 40},
                                          {37.2, 2, 37},
                                          {0.0456, 1, 0.05},
                                          {950, 1, 1000}})
    EXPECT_NEAR(round_significant(c.x, c.n), c.want, 1e-12 * c.want) << c.x << " " << c.n;
}

TEST(FreqDefaultRange, FromTheBreaks) {
  struct Case {
    std::string name;
    SystemRecord sys;
    double lo, hi;
  };
  const std::vector<Case> cases = {
      {"first_order", system_from_roots({real_root(-1)}, {}, 1), 0.1, 10},
      {"integrator_has_dummy_break", system_from_roots({kOrigin}, {}, 1), 0.1, 10},
      {"two_breaks", system_from_roots({real_root(-2), real_root(-50)}, {}, 1), 0.2, 500},
      {"zero_break_rounded", system_from_roots({kOrigin, real_root(-5)}, {real_root(-0.37)}, 1),
       0.04, 50},
      {"complex_pair_at_its_modulus", system_from_roots({{-1, 2}, {-1, -2}}, {}, 5), 0.2,
       10 * std::sqrt(5.0)},
      // Discrete: roots seen from z = 1, divided by T; up to π/T.
      {"discrete_first_order", system_from_roots({real_root(0.5)}, {}, 0.5, true, 0.1), 0.5,
       M_PI / 0.1},
      {"discrete_integrator", system_from_roots({real_root(1)}, {}, 1, true, 0.5), 0.2,
       M_PI / 0.5},
      // z = 40 is 39 from z = 1: a break at 39 rad/s (T = 1), 40 × 0.1 = 4 > π. The
      // range then starts two decades below π, rounded: 3 × 0.01.
      {"discrete_break_beyond_the_band", system_from_roots({real_root(40)}, {}, 1, true, 1),
       0.03, M_PI},
  };
  for (const Case& c : cases) {
    const FreqRange r = freq_default_range(c.sys);
    EXPECT_NEAR(r.omega_lo, c.lo, 1e-12 * c.lo) << c.name;
    EXPECT_NEAR(r.omega_hi, c.hi, 1e-12 * c.hi) << c.name;
  }
}

// ---------------------------------------------------------------------------------------
// Asymptotes

void expect_points(const FreqCurve& c, const std::vector<FreqPoint>& want, const std::string& what) {
  ASSERT_EQ(c.count, static_cast<int>(want.size())) << what;
  for (int k = 1; k <= c.count; ++k) {
    EXPECT_NEAR(c.points[k].x, want[k - 1].x, 1e-4) << what << " point " << k;
    EXPECT_NEAR(c.points[k].y, want[k - 1].y, 1e-3) << what << " point " << k;
  }
}

TEST(FreqAsymptotes, FirstOrderLag) {
  FreqData d;
  freq_asymptotes(system_from_roots({real_root(-1)}, {}, 1), 0.1, 10, d);
  const float lo = std::log(0.1f), hi = std::log(10.0f);
  // Flat at 0 dB up to 1 rad/s, then -20 dB per decade.
  expect_points(d.amplitude_asymptote, {{lo, 0}, {0, 0}, {hi, static_cast<float>(-kDb * kLn10)}},
                "amplitude");
  // 0° down to -90° between a decade below and a decade above the break.
  expect_points(d.phase_asymptote, {{lo, 0}, {lo, 0}, {hi, -90}, {hi, -90}}, "phase");
}

TEST(FreqAsymptotes, IntegratorStartsAtMinus90) {
  FreqData d;
  freq_asymptotes(system_from_roots({kOrigin}, {}, 1), 0.1, 10, d);
  const float lo = std::log(0.1f), hi = std::log(10.0f);
  expect_points(d.amplitude_asymptote, {{lo, 20}, {hi, -20}}, "amplitude");
  expect_points(d.phase_asymptote, {{lo, -90}, {hi, -90}}, "phase");
}

TEST(FreqAsymptotes, RightHalfPlaneZeroTurnsThePhaseDown) {
  const float lo = std::log(0.1f), hi = std::log(10.0f);
  FreqData lhp, rhp;
  // s + 1 and 1 - s: same amplitude, phase +90° against -90°.
  freq_asymptotes(system_from_roots({}, {real_root(-1)}, 1), 0.1, 10, lhp);
  freq_asymptotes(system_from_roots({}, {real_root(1)}, -1), 0.1, 10, rhp);
  expect_points(lhp.phase_asymptote, {{lo, 0}, {lo, 0}, {hi, 90}, {hi, 90}}, "lhp phase");
  expect_points(rhp.phase_asymptote, {{lo, 0}, {lo, 0}, {hi, -90}, {hi, -90}}, "rhp phase");
  expect_points(rhp.amplitude_asymptote, {{lo, 0}, {0, 0}, {hi, static_cast<float>(kDb * kLn10)}},
                "rhp amplitude");
}

TEST(FreqAsymptotes, NegativeGainStarts180Lower) {
  FreqData d;
  freq_asymptotes(system_from_roots({real_root(-1)}, {}, -2), 0.1, 10, d);
  EXPECT_NEAR(d.phase_asymptote.points[1].y, -180, 1e-4);
  EXPECT_NEAR(d.amplitude_asymptote.points[1].y, kDb * std::log(2.0), 1e-4);
}

TEST(FreqAsymptotes, PhaseBelowMinus270ContinuesFromPlus90) {
  // 1/(s(s+1)³): from -90° down by 270° between 0.1 and 10 rad/s, passing -270° two
  // thirds of the way, at ln(10^(1/3)).
  FreqData d;
  freq_asymptotes(system_from_roots({kOrigin, real_root(-1), real_root(-1), real_root(-1)}, {}, 1),
                  0.1, 10, d);
  const float lo = std::log(0.1f), hi = std::log(10.0f);
  const float xc = static_cast<float>(kLn10 / 3);
  expect_points(d.phase_asymptote,
                {{lo, -90}, {lo, -90}, {lo, -90}, {lo, -90}, {xc, -270}, {xc, 90}, {hi, 0}, {hi, 0},
                 {hi, 0}, {hi, 0}},
                "phase");
}

TEST(FreqAsymptotes, UndampedPairJumpsBy180AtItsBreak) {
  FreqData d;
  freq_asymptotes(system_from_roots({{0, 1}, {0, -1}}, {}, 1), 0.1, 10, d);
  const FreqCurve& p = d.phase_asymptote;
  ASSERT_EQ(p.count, 4);
  EXPECT_NEAR(p.points[2].x, 0, 1e-4);
  EXPECT_NEAR(p.points[3].x, 0, 1e-4);
  EXPECT_NEAR(p.points[2].y, 0, 1e-3);
  EXPECT_NEAR(p.points[3].y, -180, 1e-2);
  // 40 dB per decade after the break.
  EXPECT_NEAR(d.amplitude_asymptote.points[3].y, -2 * kDb * kLn10, 1e-3);
}

TEST(FreqAsymptotes, DiscreteSystemsHaveNone) {
  FreqData d;
  freq_asymptotes(system_from_roots({real_root(0.5)}, {}, 1, true, 1), 0.05, M_PI, d);
  EXPECT_EQ(d.amplitude_asymptote.count, 0);
  EXPECT_EQ(d.phase_asymptote.count, 0);
}

// ---------------------------------------------------------------------------------------
// Sampled curves and limits

TEST(FreqResponseBuild, SamplesFirstOrderLag) {
  FreqData d;
  ASSERT_TRUE(freq_response_build(system_from_roots({real_root(-1)}, {}, 1), range(0.1, 10), d));
  ASSERT_EQ(d.amplitude_curve.count, 100);
  for (int k = 1; k <= 100; k += 11) {
    const double w = 0.1 * std::pow(100.0, (k - 1) / 99.0);
    const double db = -kDb * 0.5 * std::log(1 + w * w);
    const double ph = -57.2958 * std::atan(w);
    EXPECT_NEAR(d.amplitude_curve.points[k].x, std::log(w), 1e-5) << k;
    EXPECT_NEAR(d.amplitude_curve.points[k].y, db, 1e-4) << k;
    EXPECT_NEAR(d.phase_curve.points[k].y, ph, 1e-3) << k;
    EXPECT_NEAR(d.nyquist_curve.points[k].x, 1 / (1 + w * w), 1e-6) << k;
    EXPECT_NEAR(d.nyquist_curve.points[k].y, -w / (1 + w * w), 1e-6) << k;
    EXPECT_NEAR(d.nichols_curve.points[k].x, ph, 1e-3) << k;
    EXPECT_NEAR(d.nichols_curve.points[k].y, db, 1e-4) << k;
  }
  EXPECT_NEAR(d.amplitude_curve.points[100].x, std::log(10.0), 1e-5);
  // The asymptotes reach further than the curve: 0 dB and 0°..-90°.
  EXPECT_NEAR(d.limits.amp_max, 0, 1e-6);
  EXPECT_NEAR(d.limits.amp_min, -kDb * 0.5 * std::log(101.0), 1e-4);
  EXPECT_NEAR(d.limits.phase_max, 0, 1e-4);
  EXPECT_NEAR(d.limits.phase_min, -90, 1e-4);
  EXPECT_NEAR(d.limits.x_lo, std::log(0.1), 1e-12);
  EXPECT_NEAR(d.limits.x_hi, std::log(10.0), 1e-12);
}

TEST(FreqResponseBuild, FlatCurvesGetMinimumRanges) {
  // A constant gain of 2: 6.02 dB and 0° everywhere.
  struct Case {
    bool unit_circle;
    double re_min, re_max, im_min, im_max;
  };
  const double g_db = kDb * std::log(2.0);
  const double half_im = 2 / 1.47 / 2;
  const double half_im_uc = 3 / 1.47 / 2;
  for (const Case& c : std::vector<Case>{
           // Re in [0, 2]; Im [0, 1e-5] widened about its centre to 2/1.47.
           {false, 0, 2, 5e-6 - half_im, 5e-6 + half_im},
           // Re in [-1, 2], Im [-1, 1]: 3 > 1.47·2, so Im becomes 3/1.47 wide.
           {true, -1, 2, -half_im_uc, half_im_uc}}) {
    FreqSettings s = range(0.1, 10);
    s.unit_circle = c.unit_circle;
    FreqData d;
    ASSERT_TRUE(freq_response_build(system_from_roots({}, {}, 2), s, d));
    EXPECT_NEAR(d.limits.amp_max, g_db + 2, 1e-4);
    EXPECT_NEAR(d.limits.amp_min, g_db - 8, 1e-4);
    EXPECT_NEAR(d.limits.phase_max, 10.2, 1e-9);
    EXPECT_NEAR(d.limits.phase_min, -10.2, 1e-9);
    EXPECT_NEAR(d.limits.re_min, c.re_min, 1e-9);
    EXPECT_NEAR(d.limits.re_max, c.re_max, 1e-9);
    EXPECT_NEAR(d.limits.im_min, c.im_min, 1e-9);
    EXPECT_NEAR(d.limits.im_max, c.im_max, 1e-9);
  }
}

// Extent of the Nyquist curve over the 100 sampled frequencies, from G(jω) in closed form.
struct Extent {
  double re_min = 1e10, re_max = -1e10, im_min = 1e10, im_max = -1e10;
};
template <typename F>
Extent nyquist_extent(double lo, double hi, F g_of_omega) {
  Extent e;
  for (int k = 0; k < 100; ++k) {
    const Complex g = g_of_omega(lo * std::pow(hi / lo, k / 99.0));
    e.re_min = std::min(e.re_min, g.re), e.re_max = std::max(e.re_max, g.re);
    e.im_min = std::min(e.im_min, g.im), e.im_max = std::max(e.im_max, g.im);
  }
  return e;
}

TEST(FreqResponseBuild, NyquistRangeKeepsTheAspectRatio) {
  // 1/(s+1) is wide: Re [0, 1), Im (-0.5, 0]; the imaginary range grows about its centre.
  {
    const Extent e = nyquist_extent(0.01, 100, [](double w) {
      return Complex{1 / (1 + w * w), -w / (1 + w * w)};
    });
    FreqData d;
    ASSERT_TRUE(freq_response_build(system_from_roots({real_root(-1)}, {}, 1), range(0.01, 100), d));
    EXPECT_NEAR(d.limits.re_min, 0, 1e-12);
    EXPECT_NEAR(d.limits.re_max, e.re_max, 1e-6);
    EXPECT_NEAR(d.limits.im_max - d.limits.im_min, e.re_max / 1.47, 1e-6);
    EXPECT_NEAR(d.limits.im_max + d.limits.im_min, e.im_min, 1e-6);  // Im max is 0
  }
  // s/(s+1)² = (2ω² + jω(1-ω²))/(1+ω²)² is tall: the real range grows about its centre.
  {
    const Extent e = nyquist_extent(0.01, 100, [](double w) {
      const double d2 = (1 + w * w) * (1 + w * w);
      return Complex{2 * w * w / d2, w * (1 - w * w) / d2};
    });
    FreqData d;
    ASSERT_TRUE(freq_response_build(system_from_roots({real_root(-1), real_root(-1)}, {kOrigin}, 1),
                                    range(0.01, 100), d));
    const double ri = e.im_max - e.im_min;
    ASSERT_LT(e.re_max, 1.47 * ri);
    EXPECT_NEAR(d.limits.im_min, e.im_min, 1e-6);
    EXPECT_NEAR(d.limits.im_max, e.im_max, 1e-6);
    EXPECT_NEAR(d.limits.re_max - d.limits.re_min, 1.47 * ri, 1e-6);
    EXPECT_NEAR(d.limits.re_max + d.limits.re_min, e.re_max, 1e-6);  // Re min is 0
  }
}

TEST(FreqResponseBuild, ReferenceLinesFollowTheLimits) {
  FreqData d;
  ASSERT_TRUE(freq_response_build(system_from_roots({real_root(-1)}, {}, 1), range(0.1, 10), d));
  const float lo = std::log(0.1f), hi = std::log(10.0f);
  expect_points(d.phase_line_180, {{lo, -180}, {0, -180}, {hi, -180}}, "phase line");
  const float mid = static_cast<float>((d.limits.amp_min + d.limits.amp_max) / 2);
  expect_points(d.nichols_line_180,
                {{-180, static_cast<float>(d.limits.amp_min)}, {-180, mid},
                 {-180, static_cast<float>(d.limits.amp_max)}},
                "nichols line");
}

TEST(FreqResponseBuild, DiscreteSystemOnTheUnitCircle) {
  // 0.5/(z - 0.5), T = 1, up to π: |G| falls from about 1 to 1/3 at z = -1.
  FreqData d;
  const SystemRecord g = system_from_roots({real_root(0.5)}, {}, 0.5, true, 1);
  ASSERT_TRUE(freq_response_build(g, range(0.05, M_PI), d));
  EXPECT_NEAR(d.nyquist_curve.points[100].x, -1.0 / 3, 1e-6);
  const double top = kDb * std::log(0.5 / std::sqrt(1.25 - std::cos(0.05)));
  // No asymptotes: the span of 9.5 dB is the curve's own. It gets 2 dB of headroom,
  // and its bottom stays at the curve's lowest point, 8.6859·ln(1/3) = -9.5424 dB,
  // which a 10 dB span from the new top (top - 8) would cut off.
  EXPECT_NEAR(d.limits.amp_max, top + 2, 1e-4);
  EXPECT_NEAR(d.limits.amp_min, kDb * std::log(1.0 / 3), 1e-4);
}

TEST(FreqResponseBuild, PoleOnTheAxisStaysOutOfTheLimits) {
  // 1/(s²+1) from 1 rad/s: the first sample lands on the pole, where the evaluation
  // gives some 1e30. The limits come from the others; the next sample is at
  // r = 10^(1/99), where G = 1/(1 - r²) = -20.998 (26.44 dB).
  FreqData d;
  const SystemRecord g = system_from_roots({{0, 1}, {0, -1}}, {}, 1);
  ASSERT_TRUE(freq_response_build(g, range(1, 10), d));
  const double r = std::pow(10.0, 1.0 / 99);
  EXPECT_NEAR(d.limits.amp_max, kDb * std::log(1 / (r * r - 1)), 1e-3);
  EXPECT_NEAR(d.limits.re_min, 1 / (1 - r * r), 1e-3);
  EXPECT_GT(d.amplitude_curve.points[1].y, 500);  // the curve itself still rises there
}

TEST(FreqResponseBuild, ZeroOnTheUnitCircleStaysOutOfTheLimits) {
  // 0.25(z+1)/z²: the last sample lands on the zero at z = -1, where |G| = 0.
  FreqData d;
  const SystemRecord g = system_from_roots({kOrigin, kOrigin}, {real_root(-1)}, 0.25, true, 1);
  ASSERT_TRUE(freq_response_build(g, range(0.05, M_PI), d));
  const float last = d.amplitude_curve.points[100].y;
  EXPECT_TRUE(std::isfinite(last));
  EXPECT_LT(last, -600);
  const double w99 = 0.05 * std::pow(M_PI / 0.05, 98.0 / 99);
  EXPECT_NEAR(d.limits.amp_min, kDb * std::log(0.5 * std::cos(w99 / 2)), 1e-3);
}

TEST(FreqResponseBuild, DegenerateNumeratorBuildsNothing) {
  SystemRecord g = system_from_roots({real_root(-1)}, {}, 1);
  g.num = CoeffList{};
  FreqData d;
  EXPECT_FALSE(freq_response_build(g, range(0.1, 10), d));
  EXPECT_FALSE(d.built);
  EXPECT_EQ(freq_rebuild_needed(d, range(0.1, 10)), FreqRebuild::all);
}

// ---------------------------------------------------------------------------------------
// Contours

FreqData built_lag(const FreqSettings& s) {
  FreqData d;
  EXPECT_TRUE(freq_response_build(system_from_roots({real_root(-1)}, {}, 1), s, d));
  return d;
}

// The point of the G plane that a Nichols point stands for.
Complex from_nichols(FreqPoint p) {
  const double mag = std::exp(p.y / kDb), ph = p.x * M_PI / 180;
  return Complex{mag * std::cos(ph), mag * std::sin(ph)};
}

// G/(1+G): the closed loop at a point of the G plane.
Complex closed_loop(Complex g) {
  const double dre = 1 + g.re, dim = g.im, den = dre * dre + dim * dim;
  return Complex{(g.re * dre + g.im * dim) / den, (g.im * dre - g.re * dim) / den};
}

TEST(FreqContours, MEqualOneIsTheLineReMinusHalf) {
  FreqSettings s = range(0.1, 10);
  s.m_value = 1;
  const FreqData d = built_lag(s);
  const FreqCurve& nyq = d.m_contour_nyquist;
  ASSERT_EQ(nyq.count, 41);
  for (int k = 1; k <= 41; ++k) EXPECT_EQ(nyq.points[k].x, -0.5f) << k;
  const double top = std::exp(0.115 * std::max(std::fabs(d.limits.amp_min), std::fabs(d.limits.amp_max)));
  EXPECT_NEAR(nyq.points[1].y, top, 1e-4 * top);
  EXPECT_NEAR(nyq.points[2].y, 2.85, 1e-6);
  EXPECT_NEAR(nyq.points[21].y, 0, 1e-7);
  for (int j = 1; j <= 20; ++j) EXPECT_EQ(nyq.points[21 + j].y, -nyq.points[21 - j].y) << j;
  const FreqCurve& nic = d.m_contour_nichols;
  ASSERT_EQ(nic.count, 41);
  EXPECT_NEAR(nic.points[21].x, -180, 1e-4);
  EXPECT_NEAR(nic.points[21].y, kDb * std::log(0.5), 1e-4);
  for (int j = 1; j <= 20; ++j) EXPECT_NEAR(nic.points[21 + j].x, -360 - nic.points[21 - j].x, 1e-3);
  for (int k = 2; k <= 41; ++k) {
    const Complex t = closed_loop(from_nichols(nic.points[k]));
    EXPECT_NEAR(std::hypot(t.re, t.im), 1, 2e-3) << k;
  }
}

TEST(FreqContours, MCirclesHoldTheClosedLoopMagnitude) {
  struct Case {
    double M;
    int nichols_count;  // a circle round the origin is opened where its phase wraps
  };
  for (const Case& c : std::vector<Case>{{2, 41}, {1.3, 41}, {0.5, 40}, {0.8, 40}}) {
    FreqSettings s = range(0.1, 10);
    s.m_value = c.M;
    const FreqData d = built_lag(s);
    const double m2 = c.M * c.M - 1, centre = -c.M * c.M / m2, radius = std::fabs(c.M / m2);
    const FreqCurve& nyq = d.m_contour_nyquist;
    ASSERT_EQ(nyq.count, 41);
    for (int k = 1; k <= 41; ++k)
      EXPECT_NEAR(std::hypot(nyq.points[k].x - centre, nyq.points[k].y), radius, 1e-5 * radius);
    EXPECT_EQ(nyq.points[41].x, nyq.points[1].x);
    const FreqCurve& nic = d.m_contour_nichols;
    ASSERT_EQ(nic.count, c.nichols_count) << c.M;
    for (int k = 1; k <= nic.count; ++k) {
      const Complex t = closed_loop(from_nichols(nic.points[k]));
      EXPECT_NEAR(std::hypot(t.re, t.im), c.M, 2e-3 * c.M) << c.M << " point " << k;
      if (k > 1) {
        EXPECT_LT(std::fabs(nic.points[k].x - nic.points[k - 1].x), 170) << c.M;
      }
    }
  }
}

TEST(FreqContours, NMinus180IsTheRealAxis) {
  FreqSettings s = range(0.1, 10);
  s.n_value = -180;
  const FreqData d = built_lag(s);
  const float re_min = static_cast<float>(d.limits.re_min), re_max = static_cast<float>(d.limits.re_max);
  expect_points(d.n_contour_nyquist, {{re_min, 0}, {0, 0}, {re_max, 0}}, "nyquist");
  const float amin = static_cast<float>(d.limits.amp_min);
  expect_points(d.n_contour_nichols, {{-180, 0}, {-180, amin / 2}, {-180, amin}}, "nichols");
}

TEST(FreqContours, NCirclesRunFromMinusOneToTheOrigin) {
  for (double N : {-150.0, -120.0, -90.0, -60.0, -30.0, -200.0, -240.0, -260.0}) {
    FreqSettings s = range(0.1, 10);
    s.n_value = N;
    const FreqData d = built_lag(s);
    // The circle through 0 and -1 with its centre on Re = -0.5.
    const double t = std::tan(N * M_PI / 180), cy = 0.5 / t;
    const double radius = 0.5 * std::sqrt(1 + 1 / (t * t));
    const FreqCurve& nyq = d.n_contour_nyquist;
    ASSERT_EQ(nyq.count, 41);
    for (int k = 1; k <= 41; ++k)
      EXPECT_NEAR(std::hypot(nyq.points[k].x + 0.5, nyq.points[k].y - cy), radius, 1e-5 * radius);
    // In the Nichols plane: from (-180°, 0 dB) to (N, -100 dB), every point between on
    // the closed-loop phase N.
    const FreqCurve& nic = d.n_contour_nichols;
    ASSERT_GE(nic.count, 3) << N;
    const FreqPoint start = N >= -180 ? FreqPoint{-180, 0} : FreqPoint{static_cast<float>(N), -100};
    const FreqPoint end = N >= -180 ? FreqPoint{static_cast<float>(N), -100} : FreqPoint{-180, 0};
    EXPECT_EQ(nic.points[1].x, start.x) << N;
    EXPECT_EQ(nic.points[1].y, start.y) << N;
    EXPECT_EQ(nic.points[nic.count].x, end.x) << N;
    EXPECT_EQ(nic.points[nic.count].y, end.y) << N;
    for (int k = 2; k < nic.count; ++k) {
      const Complex cl = closed_loop(from_nichols(nic.points[k]));
      double ph = std::atan2(cl.im, cl.re) * 180 / M_PI;
      while (ph > N + 180) ph -= 360;
      while (ph < N - 180) ph += 360;
      EXPECT_NEAR(ph, N, 0.05) << "N " << N << " point " << k;
    }
  }
}

TEST(FreqContours, UnitCircle) {
  FreqSettings s = range(0.1, 10);
  s.unit_circle = true;
  const FreqData d = built_lag(s);
  ASSERT_EQ(d.unit_circle_nyquist.count, 41);
  for (int k = 1; k <= 41; ++k)
    EXPECT_NEAR(std::hypot(d.unit_circle_nyquist.points[k].x, d.unit_circle_nyquist.points[k].y), 1, 1e-6);
  // At 0 dB across the whole phase range, opened where the phase wraps.
  const FreqCurve& nic = d.unit_circle_nichols;
  ASSERT_EQ(nic.count, 40);
  for (int k = 1; k <= 40; ++k) {
    EXPECT_NEAR(nic.points[k].y, 0, 1e-4);
    if (k > 1) {
      EXPECT_GT(nic.points[k].x, nic.points[k - 1].x);
    }
  }
  EXPECT_LT(nic.points[1].x, -250);
  EXPECT_NEAR(nic.points[40].x, 90, 1e-3);
  // Switched off: nothing.
  EXPECT_EQ(built_lag(range(0.1, 10)).unit_circle_nyquist.count, 0);
}

// ---------------------------------------------------------------------------------------
// What a plot request rebuilds

TEST(FreqRebuildNeeded, FollowsWhatTheDataWasBuiltFrom) {
  const SystemRecord g = system_from_roots({real_root(-1)}, {}, 1);
  FreqData d;
  const FreqSettings defaults = range(0.1, 10);
  EXPECT_EQ(freq_rebuild_needed(d, defaults), FreqRebuild::all);
  ASSERT_TRUE(freq_data_update(g, defaults, d));
  EXPECT_EQ(freq_rebuild_needed(d, defaults), FreqRebuild::none);

  FreqSettings with_m = defaults;
  with_m.m_value = 2;
  EXPECT_EQ(freq_rebuild_needed(d, with_m), FreqRebuild::contours);
  FreqSettings with_n = defaults;
  with_n.n_value = -120;
  EXPECT_EQ(freq_rebuild_needed(d, with_n), FreqRebuild::contours);
  FreqSettings with_circle = defaults;
  with_circle.unit_circle = true;
  EXPECT_EQ(freq_rebuild_needed(d, with_circle), FreqRebuild::all);
  FreqSettings wider = range(0.01, 10);
  EXPECT_EQ(freq_rebuild_needed(d, wider), FreqRebuild::all);

  // Built over another range, then back to the defaults: the curves must be sampled anew.
  ASSERT_TRUE(freq_data_update(g, wider, d));
  EXPECT_EQ(freq_rebuild_needed(d, defaults), FreqRebuild::all);
  ASSERT_TRUE(freq_data_update(g, defaults, d));
  EXPECT_NEAR(d.amplitude_curve.points[1].x, std::log(0.1), 1e-6);

  freq_data_invalidate(d);
  EXPECT_EQ(freq_rebuild_needed(d, defaults), FreqRebuild::all);
}

TEST(FreqRebuildNeeded, ContoursAloneLeaveTheCurves) {
  const SystemRecord g = system_from_roots({real_root(-1)}, {}, 1);
  FreqData d;
  ASSERT_TRUE(freq_data_update(g, range(0.1, 10), d));
  d.amplitude_curve.points[5].y = 123;  // a mark that a full rebuild would overwrite
  FreqSettings s = range(0.1, 10);
  s.m_value = 2;
  ASSERT_TRUE(freq_data_update(g, s, d));
  EXPECT_EQ(d.amplitude_curve.points[5].y, 123);
  EXPECT_EQ(d.m_contour_nyquist.count, 41);
}

// ---------------------------------------------------------------------------------------
// Cursor

TEST(FreqCursor, EvaluatesForEachPlot) {
  // 1/(s+1) at 1 rad/s: 0.5 - 0.5j, -3.0103 dB, -45°.
  const SystemRecord g = system_from_roots({real_root(-1)}, {}, 1);
  const double db = kDb * std::log(std::sqrt(0.5));
  struct Case {
    FreqPlot plot;
    double x, y;
  };
  for (const Case& c : std::vector<Case>{{FreqPlot::bode_amplitude, 0, db},
                                         {FreqPlot::bode_phase, 0, -45},
                                         {FreqPlot::nyquist, 0.5, -0.5},
                                         {FreqPlot::nichols, -45, db}}) {
    const FreqCursorValue v = freq_cursor_eval(g, 1.0, c.plot);
    EXPECT_NEAR(v.G.re, 0.5, 1e-12);
    EXPECT_NEAR(v.G.im, -0.5, 1e-12);
    EXPECT_NEAR(v.db, db, 1e-9);
    EXPECT_NEAR(v.phase_deg, -45, 1e-3);
    EXPECT_NEAR(v.point_x, c.x, 1e-3) << static_cast<int>(c.plot);
    EXPECT_NEAR(v.point_y, c.y, 1e-3) << static_cast<int>(c.plot);
  }
}

TEST(FreqCursor, FrequencyFromAPointOfThePlot) {
  // 1/(s+1)³ at 1 rad/s: modulus 1/(2√2), phase -135°.
  work_system = system_from_roots({real_root(-1), real_root(-1), real_root(-1)}, {}, 1);
  const double omega_hi = 10;
  const double mag = 1 / (2 * std::sqrt(2.0));
  const double ph = -135 * M_PI / 180;
  EXPECT_NEAR(freq_cursor_from_point(FreqPlot::bode_amplitude, std::log(3.0), -5, omega_hi), 3, 1e-12);
  EXPECT_NEAR(freq_cursor_from_point(FreqPlot::bode_phase, std::log(0.2), 40, omega_hi), 0.2, 1e-12);
  EXPECT_NEAR(freq_cursor_from_point(FreqPlot::nyquist, mag * std::cos(ph), mag * std::sin(ph), omega_hi),
              1, 1e-2);
  EXPECT_NEAR(freq_cursor_from_point(FreqPlot::nichols, -135, kDb * std::log(mag), omega_hi), 1, 1e-2);
  // |G| never reaches +14 dB: the search cannot succeed and the cursor goes to 0.1·ω_hi.
  EXPECT_EQ(freq_cursor_from_point(FreqPlot::nyquist, 5, 0, omega_hi), 0.1 * omega_hi);
}

TEST(FreqCursor, APointOnOneOfSeveralCrossingsOfItsAmplitude) {
  // 2 / ((s + 1)(s²/100 + 0.01·s + 1)) is at 0 dB near √3 and twice more around its
  // resonance at 10 rad/s. A Nyquist point at the first crossing, G(jw) there from the
  // closed form, gives that w back, not one of the others with the same amplitude.
  work_system = SystemRecord{};
  work_system.den = {1, 1.01, 0.02, 0.01};
  work_system.num = {2};
  const auto G = [](double w) {
    const std::complex<double> s(0, w);
    return 2.0 / ((s + 1.0) * (s * s / 100.0 + 0.01 * s + 1.0));
  };
  double a = 1, b = 3;  // |G| falls through 1 in between
  for (int k = 0; k < 200; ++k) ((std::abs(G(0.5 * (a + b))) > 1) ? a : b) = 0.5 * (a + b);
  const double w = 0.5 * (a + b);
  const std::complex<double> p = G(w);
  EXPECT_NEAR(freq_cursor_from_point(FreqPlot::nyquist, p.real(), p.imag(), 20), w, 2e-3 * w);
}

}  // namespace
