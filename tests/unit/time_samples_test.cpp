/*
 * Checks which samples of a time response become table rows and plot points, how many there are,
 * and whether their values match closed-form answers. The plot tests build a response with
 * system_from_roots and expansion_compute, then ask for points over a range; the table test works
 * from the sample count alone. Points are numbered from 1, sample numbers k from 0.
 */
#include "timeresp/time_samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "test_systems.h"

namespace {

// The unit step into 1/(z - 0.5): x(k) = 2 - 2·0.5^k (worked out by partial fractions).
ResponseExpansion discrete_step_response(double T) {
  // The pole at 1 and the zero at 0 are the step input z/(z - 1), so the record holds z/((z -
  // 0.5)(z - 1)). The sequence starts 0, 1, 1.5.
  SystemRecord x = system_from_roots({real_root(0.5), real_root(1)}, {{0, 0}}, 1, true, T);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  return ex;
}

struct TableCase {
  std::string name;
  double T, range;
  int step, rows, last_k;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class DiscreteTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(DiscreteTable, RowsAndStep) {
  const TableCase& c = GetParam();
  const int16_t last = sample_of_time(c.range, c.T);
  EXPECT_EQ(table_sample_step(last), c.step);
  int16_t k[kTableRows];
  const int n = table_samples(last, c.T, c.range, k);
  // A wrong row count ends the test here, so the reads of k below stay within the rows the call
  // reported.
  ASSERT_EQ(n, c.rows);
  for (int r = 0; r < n; ++r) EXPECT_EQ(k[r], r * c.step);
  EXPECT_EQ(k[n - 1], c.last_k);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, DiscreteTable,
    ::testing::Values(
        // 10 samples: step 1; the row k = 11 (t = 1.1) is the first beyond the range.
        TableCase{"tenth_second_range_1", 0.1, 1, 1, 12, 11},
        // 500 samples: step 26; twenty-one rows, the last at k = 520 (t = 5.2).
        TableCase{"hundredth_second_range_5", 0.01, 5, 26, 21, 520},
        // 19 samples: step 1; all 21 rows fit before the range is passed.
        TableCase{"range_past_the_rows", 0.1, 1.9, 1, 21, 20}),
    [](const auto& info) { return info.param.name; });

struct PlotCase {
  std::string name;
  double T, range;
  int step, points;
  double last_t;
};
void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

class DiscretePlot : public ::testing::TestWithParam<PlotCase> {};

TEST_P(DiscretePlot, PointsFollowTheSampleStep) {
  const PlotCase& c = GetParam();
  ResponseExpansion ex = discrete_step_response(c.T);
  PointArray p;
  const int n = time_plot_points(ex, c.range, p);
  // The step is checked after time_plot_points because that is the first call to receive the
  // range.
  EXPECT_EQ(plot_sample_step(ex.last_sample), c.step);
  ASSERT_EQ(n, c.points);
  EXPECT_NEAR(p.point(n).x, c.last_t, 1e-5);
  for (int i = 1; i <= n; ++i) {
    const int k = (i - 1) * c.step;
    // The tolerance is absolute up to t = 1 and relative beyond it, for example 5e-5 at t = 5.
    EXPECT_NEAR(p.point(i).x, k * c.T, 1e-5 * std::max(1.0, k * c.T));
    EXPECT_NEAR(p.point(i).y, 2 - 2 * std::pow(0.5, k), 1e-6);
  }
}

// The last time is (points - 1) · step · T. 84 · 6 · 0.01 = 5.04 is the first point past 5, while
// 99 · 101 · 0.001 = 9.999 ends just short of 10.
INSTANTIATE_TEST_SUITE_P(
    Examples, DiscretePlot,
    ::testing::Values(PlotCase{"tenth_second_range_5", 0.1, 5, 1, 52, 5.1},
                      PlotCase{"hundredth_second_range_5", 0.01, 5, 6, 85, 5.04},
                      PlotCase{"thousandth_second_range_10", 0.001, 10, 101, 100, 9.999},
                      // Shorter than two samples: still three points to draw.
                      PlotCase{"range_below_two_samples", 0.1, 0.05, 1, 3, 0.2}),
    [](const auto& info) { return info.param.name; });

TEST(ContinuousPlot, HundredPointsUpToNinetyNinePercentOfTheRange) {
  // Poles at -1 and 0 give 1/(s(s + 1)), the unit step into 1/(s + 1), hence the expected 1 -
  // e^-t.
  SystemRecord x = system_from_roots({real_root(-1), {0, 0}}, {}, 1);
  ResponseExpansion ex;
  expansion_compute(x, ex);
  PointArray p;
  ASSERT_EQ(time_plot_points(ex, 10, p), 100);
  for (int i = 1; i <= 100; ++i) {
    const double t = (i - 1) * 0.1;
    EXPECT_NEAR(p.point(i).x, t, 1e-5);
    EXPECT_NEAR(p.point(i).y, 1 - std::exp(-t), 1e-6);
  }
  EXPECT_NEAR(p.point(100).x, 9.9, 1e-5);
}

// 0.26 / 0.1 is 2.6 samples and rounds away from zero to 3; 1e10 samples do not fit in an int16_t
// and end at its limit.
TEST(SampleOfTime, RoundsAndStaysWithinSixteenBits) {
  EXPECT_EQ(sample_of_time(0.26, 0.1), 3);
  EXPECT_EQ(sample_of_time(-0.26, 0.1), -3);
  EXPECT_EQ(sample_of_time(1e9, 0.1), 32767);
  EXPECT_EQ(sample_of_time(-1e9, 0.1), -32768);
}

}  // namespace

namespace {

// A stored continuous curve keeps 99 points; every eighth carries a star: 12 of them.
TEST(StarPoints, EveryEighthOfTheNinetyNineStoredPoints) {
  PointArray curve;
  // Each point carries its own index, so a mark shows which point it came from. The 100th point
  // lies outside the count of 99 passed below.
  for (int i = 1; i <= 100; ++i) curve.point(i) = {static_cast<float>(i), static_cast<float>(-i)};
  PointArray marks;
  ASSERT_EQ(star_points(curve, 99, marks), 12);
  for (int j = 1; j <= 12; ++j) {
    EXPECT_EQ(marks.point(j).x, 8.0f * j);
    EXPECT_EQ(marks.point(j).y, -8.0f * j);
  }
}

}  // namespace
