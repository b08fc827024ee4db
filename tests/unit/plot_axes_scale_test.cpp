#include "graphics/axes_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const long double kLn10 = std::log(10.0L);

TEST(AxesExponents, DecimalAndLabelExponentsByMagnitude) {
  struct Case {
    long double v;
    int e, g;
  };
  // E: trunc(log10 |v|) from 1 on, -trunc(1 - log10 |v|) below; G: scaled from 1000 on
  // (trunc(log10 |v| - 2)) and below 1 (-trunc(3 - log10 |v|)).
  const Case cases[] = {
      {5, 0, 0},      {-10, 1, 0},     {999, 2, 0},      {1000, 3, 1},
      {25000, 4, 2},  {0.5, -1, -3},   {0.05, -2, -4},   {-0.002, -3, -5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decimal_exponent(c.v), c.e) << static_cast<double>(c.v);
    EXPECT_EQ(label_exponent(c.v), c.g) << static_cast<double>(c.v);
  }
  EXPECT_EQ(decimal_exponent(0), 0);
}

TEST(AxesExponents, ValuesNoIntCanHoldGiveHeldResults) {
  const long double inf = INFINITY, nan = NAN;
  for (long double v : {inf, -inf, nan}) {
    EXPECT_EQ(decimal_exponent(v), 0);
    EXPECT_EQ(label_exponent(v), 0);
  }
  // An 80-bit value far past any int: log10(1e4000) = 4000 still fits, the held cast does.
  EXPECT_EQ(decimal_exponent(1e4000L), 4000);
  EXPECT_EQ(int_held(1e30L), 1000000000);
  EXPECT_EQ(int_held(-1e30L), -1000000000);
  EXPECT_EQ(int_held(-7.9L), -7);
  EXPECT_EQ(int_held(nan), 0);
}

TEST(LinearScale, AnInfiniteRangeHasOneTickAndNoOverflow) {
  // A range beyond every real (a curve of infinite points) gives infinite or NaN steps;
  // the scale still counts its ticks within an int.
  const LinearScale v = vertical_scale(0, INFINITY, 300);
  EXPECT_EQ(v.tick_count(), 1);
  const LinearScale h = horizontal_scale(-INFINITY, INFINITY, 500, 560);
  EXPECT_EQ(h.tick_count(), 1);
  // A range of 1e30 steps over 300 pixels: held, not wrapped to a negative count.
  LinearScale wide;
  wide.steps = 1e30L;
  EXPECT_EQ(wide.tick_count(), 1000000001);
}

TEST(AxesExponents, LargerMagnitudeTakesTheFirstOnATie) {
  EXPECT_EQ(larger_magnitude(-3, 2), -3);
  EXPECT_EQ(larger_magnitude(1, -4), -4);
  EXPECT_EQ(larger_magnitude(-5, 5), -5);
}

// A decade axis from 0.1 to 1000 in a window 600 pixels wide (m = 599): the scale has
// m - 41 = 558 pixels, the axes area 551.
TEST(DecadeScale, FourDecadesInSixHundredPixels) {
  const DecadeScale s = decade_scale(std::log(0.1), std::log(1000.0), 558, 551);
  EXPECT_EQ(s.sign, 1);
  EXPECT_NEAR(static_cast<double>(s.decades), 4.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(s.pixels_per_decade), 139.5, 1e-9);
  EXPECT_EQ(s.density, 2);  // 125 < 139.5 <= 250
  EXPECT_EQ(s.step, 1);
  EXPECT_EQ(s.pixels, 139);  // trunc((558 - 558 - 1) / 4 + 139.5)
  EXPECT_EQ(s.zero_px, 140);
  EXPECT_EQ(s.first_px, 1);
  ASSERT_EQ(s.tick_count(), 5);
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(decade_exponent(s.tick_value(q)), q - 1) << q;
  }
  // The adjusted world puts 10^-1 at area pixel 1 and one decade every 139 pixels.
  const long double per_pixel = (s.world_to - s.world_from) / 551;
  EXPECT_NEAR(static_cast<double>((std::log(0.1L) - s.world_from) / per_pixel), 1.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(kLn10 / per_pixel), 139.0, 1e-6);
}

TEST(DecadeScale, NarrowDecadesAreThinnedToWholeStepsOfDecades) {
  // 20 decades in 558 pixels: 27.9 pixels a decade is below 40, so the decade length
  // becomes 35 and the step the smallest H with 558 div 20 = 27 >= 20 / H, i.e. 1.
  DecadeScale s = decade_scale(0, 20 * kLn10, 558, 551);
  EXPECT_EQ(s.density, 3);
  EXPECT_EQ(s.step, 1);
  EXPECT_EQ(s.pixels_per_decade, 35);
  // 60 decades: H = 3 (60 / 2 = 30 > 27, 60 / 3 = 20 <= 27).
  s = decade_scale(0, 60 * kLn10, 558, 551);
  EXPECT_EQ(s.step, 3);
}

TEST(DecadeScale, MinorTickListsByDensity) {
  struct Expect {
    int density;
    std::vector<int> digits, labelled;
  };
  const Expect cases[] = {
      {1, {2, 3, 4, 5, 6, 7, 8, 9}, {2, 4, 6, 8}},
      {2, {2, 4, 6, 8}, {2, 6}},
      {3, {2, 5}, {2, 5}},
  };
  for (const Expect& c : cases) {
    const MinorTickList list = minor_ticks(c.density);
    std::vector<int> digits, labelled;
    for (int i = 0; i < list.count; ++i) {
      digits.push_back(list.ticks[i].digit);
      if (list.ticks[i].labelled) labelled.push_back(list.ticks[i].digit);
    }
    EXPECT_EQ(digits, c.digits) << c.density;
    EXPECT_EQ(labelled, c.labelled) << c.density;
  }
  EXPECT_NEAR(static_cast<double>(minor_tick_fraction(2)), 0.301, 1e-12);
  EXPECT_NEAR(static_cast<double>(minor_tick_fraction(9)), 0.9542, 1e-12);
}

TEST(DecadeScale, ExponentOfTheNearestPowerOfTen) {
  EXPECT_EQ(decade_exponent(0), 0);
  EXPECT_EQ(decade_exponent(3 * kLn10), 3);
  EXPECT_EQ(decade_exponent(-2 * kLn10 + 1e-9L), -2);
  EXPECT_EQ(decade_exponent(std::log(1.05L)), 0);
}

// A vertical scale from 10 (top) to -10 (bottom) in an axes area 180 pixels high:
// E = 1, Y = 10, span 200, N = 12, so the step is 20 (200 / 20 = 10 <= 12); J = 10,
// K = trunc((180 - 150 - 1) / 10) + 15 = 17, L = trunc(10 * 10 / 20 * 17) + 1 = 86,
// M = 86 mod 17 = 1.
TEST(LinearScale, VerticalTenToMinusTen) {
  const LinearScale s = vertical_scale(10, -10, 180);
  EXPECT_EQ(s.sign, -1);
  EXPECT_EQ(s.exponent, 1);
  EXPECT_EQ(s.label_exp, 0);
  EXPECT_EQ(s.step, 20);
  EXPECT_EQ(s.pixels, 17);
  EXPECT_EQ(s.zero_px, 86);
  EXPECT_EQ(s.first_px, 1);
  ASSERT_EQ(s.tick_count(), 11);
  // Ticks count upward from the horizontal axis: -10, -8, ... 10; the zero is tick 5.
  for (int q = 0; q < 11; ++q) {
    EXPECT_NEAR(static_cast<double>(s.tick_value(q)), -10.0 + 2 * q, 1e-12) << q;
    EXPECT_EQ(s.is_zero_tick(q), q == 5) << q;
  }
  // y2' = -86 * 20 / 170, y1' = y2' + 180 * 20 / 170.
  EXPECT_NEAR(s.world_to, -1720.0 / 170, 1e-12);
  EXPECT_NEAR(s.world_from, (-1720.0 + 3600.0) / 170, 1e-12);
}

TEST(LinearScale, VerticalStepIsTheFirstThatFits) {
  struct Case {
    long double y1, y2;
    int area;
    long double step;
  };
  // The span in units of 10^(E-2) against N = area div 15 ticks.
  const Case cases[] = {
      {1, 0, 180, 10},       // E 0: span 100, N 12; 100 / 5 = 20 is too many
      {0.5, 0, 180, 50},     // E -1: span 500, N 12; 500 / 20 = 25, 500 / 50 = 10
      {900, -900, 60, 500},  // E 2: span 1800, N 4; 1800 / 500 = 3.6
      {900, -900, 45, 500},  // N 3: nothing fits, the largest step is taken
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vertical_scale(c.y1, c.y2, c.area).step, c.step)
        << static_cast<double>(c.y1) << " " << c.area;
  }
}

// A horizontal scale from 0 to 10 with 558 pixels of room and a 551-pixel axes area:
// E = 1, Y = 1, span 10, N = 18, step 1, J = 10, K = trunc((558 - 300 - 1) / 10) + 30
// = 55, L = 1, M = 1.
TEST(LinearScale, HorizontalZeroToTen) {
  const LinearScale s = horizontal_scale(0, 10, 558, 551);
  EXPECT_EQ(s.sign, 1);
  EXPECT_EQ(s.exponent, 1);
  EXPECT_EQ(s.step, 1);
  EXPECT_EQ(s.pixels, 55);
  EXPECT_EQ(s.zero_px, 1);
  EXPECT_EQ(s.first_px, 1);
  EXPECT_EQ(s.tick_count(), 11);
  EXPECT_NEAR(static_cast<double>(s.tick_value(3)), 3.0, 1e-12);
  EXPECT_TRUE(s.is_zero_tick(0));
  EXPECT_FALSE(s.is_zero_tick(1));
  // x1' = -1/55; the area's 551 pixels hold 551/55 units, so 55 pixels a unit.
  EXPECT_NEAR(s.world_from, -1.0 / 55, 1e-12);
  EXPECT_NEAR(s.world_to, 550.0 / 55, 1e-12);
}

TEST(LinearScale, ZeroTickOfAnOddStepIsFound) {
  // -3 .. 7: E(7) = 0, Y = 10, span 100, N 18 -> H 10, J 10; K = trunc(257 / 10) + 30
  // = 55, L = trunc(3 * 10 / 10 * 55) + 1 = 166, M = 166 mod 55 = 1: ticks -3, -2, ...
  // so the zero is tick 3, an odd one.
  const LinearScale s = horizontal_scale(-3, 7, 558, 551);
  EXPECT_EQ(s.first_px, 1);
  EXPECT_NEAR(static_cast<double>(s.tick_value(0)), -3.0, 1e-12);
  EXPECT_TRUE(s.is_zero_tick(3));
}

TEST(LabelText, FormatsByExponentCutToTheirWidth) {
  struct Case {
    long double v;
    int format, exponent;
    const char* text;
  };
  const Case cases[] = {
      {-5, 0, 0, "-5.00"},   {2.5, 1, 0, "  2.5"},  {40, 2, 0, "  40"},
      {3000, 3, 1, " 300"},  {0.004, -3, -3, "   4"}, {-12.345, 0, 0, "-12.3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numeric_label_text(c.v, c.format, c.exponent), c.text);
  }
}

}  // namespace
