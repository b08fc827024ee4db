// The frequency searches report crossings that exist, stay inside the discrete band and
// pick the crossing that decides stability. Expected frequencies come from closed forms
// of |G| and arg G, solved by bisection here.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

#include "numeric/tf_eval.h"

namespace {

constexpr double pi = std::numbers::pi;

FreqSystem continuous(CoeffList den, CoeffList num) {
  FreqSystem s;
  s.den = den;
  s.num = num;
  return s;
}

FreqSystem discrete(std::initializer_list<Complex> poles, std::initializer_list<Complex> zeros,
                    double K, double T) {
  FreqSystem s;
  s.discrete = true;
  for (Complex p : poles) s.poles[++s.pole_count] = p;
  for (Complex z : zeros) s.zeros[++s.zero_count] = z;
  s.gain = K;
  s.sample_time = T;
  return s;
}

// The root of f in [a, b], where f changes sign, by bisection.
double bisect(const std::function<double(double)>& f, double a, double b) {
  const bool rising = f(b) > f(a);
  for (int k = 0; k < 200; ++k) {
    const double m = 0.5 * (a + b);
    ((f(m) > 0) == rising ? b : a) = m;
  }
  return 0.5 * (a + b);
}

TEST(FreqSearch, AGainThatOnlyTendsToTheTargetIsNoCrossing) {
  // |1/(jw + 1)| < 1 for every w > 0: no 0 dB crossing, though the gain tends to 0 dB.
  const FreqSystem g = continuous({1, 1}, {1});
  const FreqSearchResult r = freq_for_gain(g, 0, 0.5, 1);
  EXPECT_EQ(r.status, FreqSearchStatus::not_found);
}

TEST(FreqSearch, APhaseThatOnlyTendsToMinus180IsNoCrossing) {
  // 1/(s²(s + 1)): phase -180° - atan w, below -180° for every w > 0.
  const FreqSystem g = continuous({0, 0, 1, 1}, {1});
  EXPECT_EQ(freq_for_phase(g, -pi, 0.5, 1, 10).status, FreqSearchStatus::not_found);
  // Its gain does cross 0 dB: w⁴(1 + w²) = 1, so w² is the root of x³ + x² - 1 = 0.
  const double x = bisect([](double x) { return x * x * x + x * x - 1; }, 0, 1);
  const FreqSearchResult r = freq_for_gain(g, 0, 0.5, 1);
  ASSERT_TRUE(r.found());
  EXPECT_NEAR(r.w, std::sqrt(x), 1e-3);
  EXPECT_NEAR(r.phase, -pi - std::atan(std::sqrt(x)), 1e-3);
}

TEST(FreqSearch, OfSeveralGainCrossingsTheSmallestPhaseMarginIsReported) {
  // 2 / ((s + 1)(s²/100 + 0.01·s + 1)): 0 dB near √3, and twice more around the
  // resonance at 10 rad/s. Above it the phase is near -260°, the margin that decides.
  const FreqSystem g = continuous({1, 1.01, 0.02, 0.01}, {2});
  const auto mag = [](double w) {
    const std::complex<double> s(0, w);
    return std::abs(2.0 / ((s + 1.0) * (s * s / 100.0 + 0.01 * s + 1.0)));
  };
  const double w_low = bisect([&](double w) { return mag(w) - 1; }, 1, 3);
  const double w_high = bisect([&](double w) { return mag(w) - 1; }, 10.01, 20);
  ASSERT_GT(mag(10), 1);  // the resonance lifts the gain above 0 dB again
  const FreqSearchResult r = freq_for_gain(g, 0, 0.5, 1);
  ASSERT_TRUE(r.found());
  EXPECT_NEAR(r.w, w_high, 1e-3 * w_high) << "the crossing at " << w_low << " was reported";
  const double phase = -std::atan(w_high) - std::atan2(0.01 * w_high, 1 - w_high * w_high / 100);
  EXPECT_NEAR(r.phase, phase, 1e-3);
}

TEST(FreqSearch, AGainTouchingTheTargetInsideTheBandIsFound) {
  // k / (s² + 0.6·s + 1) peaks at w = √(1 - 2·0.3²) = √0.82 with k / (2·0.3·√0.91);
  // k makes that peak exactly 0 dB. The gain is within the 0.01 dB tolerance of the
  // peak only over some ±0.015 rad/s: with u = w², the denominator (1 - u)² + 0.36·u
  // is 0.3276 + (u - 0.82)² there, so the gain falls by about 43·Δw² dB.
  const double k = 2 * 0.3 * std::sqrt(0.91);
  const FreqSystem g = continuous({1, 0.6, 1}, {k});
  const FreqSearchResult r = freq_for_gain(g, 0, 0.5, 1);
  ASSERT_TRUE(r.found());
  EXPECT_NEAR(r.w, std::sqrt(0.82), 0.03);
  EXPECT_NEAR(gain_db(freq_eval(g, r.w).mag), 0, 0.01);
}

TEST(FreqSearch, ADiscretePhaseCrossingAtTheTopOfTheBandIsFound) {
  // 0.5 / (z - 0.5): phase -arg(e^{jθ} - 0.5), above -180° below θ = π and -180° at
  // θ = π, where |G| = 0.5 / 1.5: a gain margin of 1/3 at w = π/T.
  const double T = 0.1;
  const FreqSystem g = discrete({{0.5, 0}}, {}, 0.5, T);
  const FreqSearchResult r = freq_for_phase(g, -pi, 0.5 * pi / T, 0.25 * pi / T, 100);
  ASSERT_TRUE(r.found());
  EXPECT_NEAR(r.w, pi / T, 1e-9);
  EXPECT_NEAR(r.last.mag, 1.0 / 3, 1e-12);
}

TEST(FreqSearch, DiscreteSearchesStayInsideTheBand) {
  // 0.3 / ((z - 1)(z - 0.5)), T = 0.5: |G| = 0.3 / (2 sin(θ/2)·√(1.25 - cos θ)), one
  // 0 dB crossing below π; the phase there is -(π/2 + θ/2) - arg(e^{jθ} - 0.5).
  const double T = 0.5;
  const FreqSystem g = discrete({{1, 0}, {0.5, 0}}, {}, 0.3, T);
  const auto mag = [](double th) {
    return 0.3 / (2 * std::sin(th / 2) * std::sqrt(1.25 - std::cos(th)));
  };
  const double th = bisect([&](double t) { return mag(t) - 1; }, 0.01, pi);
  const double top = pi / T;
  for (double start : {0.05 * top, 0.5 * top, 0.9 * top}) {
    const FreqSearchResult r = freq_for_gain(g, 0, start, 2 * start);
    ASSERT_TRUE(r.found()) << "from " << start;
    EXPECT_LE(r.w, top);
    EXPECT_NEAR(r.w, th / T, 1e-3 * th / T) << "from " << start;
    const double phase = -(pi / 2 + th / 2) - std::atan2(std::sin(th), std::cos(th) - 0.5);
    EXPECT_NEAR(r.phase, phase, 1e-3);
  }
  // The phase falls from -90° towards -360° at π; it passes -180° where
  // arg(e^{jθ} - 0.5) = π/2 - θ/2, i.e. cos θ - 0.5 = sin θ·tan(θ/2) = 1 - cos θ:
  // cos θ = 0.75.
  const FreqSearchResult p = freq_for_phase(g, -pi, 0.3 * top, 0.2 * top, 1e6);
  ASSERT_TRUE(p.found());
  EXPECT_LT(p.w, top);
  EXPECT_NEAR(p.w, std::acos(0.75) / T, 1e-3);
}

TEST(FreqSearch, TheCrossingNearestTheStartIsTheOneRefined) {
  // The cursor refines a frequency it already has: 1/(s + 1)³ crosses -π once, at √3,
  // found from either side.
  const FreqSystem g = continuous({1, 3, 3, 1}, {1});
  for (double start : {0.3, 1.5, 40.0}) {
    const FreqSearchResult r = freq_for_phase(g, -pi, start, 1.1 * start, 100);
    ASSERT_TRUE(r.found()) << "from " << start;
    EXPECT_NEAR(r.w, std::sqrt(3.0), 2e-3);
  }
}

TEST(FreqSearch, ADiscreteSystemWithoutSamplingTimeHasNoBand) {
  // π/T is no frequency for T = 0: nothing is found, and nothing is sampled.
  const FreqSystem g = discrete({{0.5, 0}}, {}, 0.5, 0);
  EXPECT_EQ(freq_for_gain(g, -3, 1, 2).status, FreqSearchStatus::not_found);
  EXPECT_EQ(freq_for_phase(g, -1, 1, 2, 10).status, FreqSearchStatus::not_found);
}

}  // namespace
