// The plot floats of phases and decibels settled from double estimates must be the
// floats of the values formed in extended precision, bit for bit: the estimates' error
// bounds have to hold everywhere, including where the phase function and the decibel
// floor treat a value apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "freqresp/freq_points.h"

namespace {

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void expect_as_formed_exactly(Complex z) {
  const double mag = cx_abs(z);
  const float phase = static_cast<float>(kDegPerRad * freq_phase(z));
  const float db = static_cast<float>(db_of(mag));
  const FreqPoint p = nichols_point(z);
  EXPECT_TRUE(same_bits(p.x, phase)) << z.re << " " << z.im << ": " << p.x << " vs " << phase;
  EXPECT_TRUE(same_bits(p.y, db)) << z.re << " " << z.im << ": " << p.y << " vs " << db;
  // The bounds hold the values they stand for.
  const Bounds b = phase_deg_bounds(z);
  EXPECT_LE(b.lo, kDegPerRad * freq_phase(z));
  EXPECT_GE(b.hi, kDegPerRad * freq_phase(z));
  const Bounds a = db_bounds(z, mag);
  EXPECT_LE(a.lo, db_of(mag));
  EXPECT_GE(a.hi, db_of(mag));
}

TEST(FreqRounding, SpecialPointsAsFormedExactly) {
  for (Complex z : std::vector<Complex>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 0}, {-1, 1},
                                        {-1, -1}, {1e-11, -1e-11}, {3e-10, 1}, {-3e-10, -1},
                                        {1e-31, 0}, {1e-36, 1e-36}, {1e120, 1}, {1, 1e-120},
                                        {-0.5, 1e-300}, {2, -0.0}})
    expect_as_formed_exactly(z);
}

// A small G keeps its phase: the angle of z, whatever its size, in (-270, 90] as the
// plots count it, with 0 + 0j at +90 as cx_phase has it.
TEST(FreqRounding, TheSizeOfASmallValueLeavesItsPhase) {
  struct Case {
    Complex z;
    double degrees;
  };
  for (const Case& c : std::vector<Case>{{{1e-11, -1e-11}, -45},
                                         {{1e-36, 1e-36}, 45},
                                         {{-1e-11, -1e-11}, -135},
                                         {{-1e-11, 1e-11}, -225},
                                         {{1e-31, 0}, 0},
                                         {{-1e-31, 0}, -180},
                                         {{0, -1e-20}, -90},
                                         {{0, 1e-20}, 90},
                                         {{0, 0}, 90},
                                         {{3e-10, -3e-10}, -45}})
    EXPECT_NEAR(kDegPerRad * freq_phase(c.z), c.degrees, 1e-4) << c.z.re << " " << c.z.im;
}

TEST(FreqRounding, RandomPointsAsFormedExactly) {
  std::mt19937 gen(6);
  std::uniform_real_distribution<double> decade(-12, 12), angle(-3.2, 3.2);
  for (int k = 0; k < 200000; ++k) {
    const double r = std::pow(10.0, decade(gen)), a = angle(gen);
    expect_as_formed_exactly({r * std::cos(a), r * std::sin(a)});
    if (testing::Test::HasFailure()) return;
  }
}

}  // namespace
