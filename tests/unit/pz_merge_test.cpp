/*
 * Exercises pz_merge, which adds prepared poles, zeros and a gain factor to the global
 * work_system, then checks the sorted roots, both polynomials and both gains. The fixture resets
 * work_system before each test, and some tests replace it before merging. The last two tests let
 * step_factors fill the addition first, so they cover the two calls in sequence. Expected
 * coefficients are in ascending powers, with the constant term at index 0.
 */
#include <gtest/gtest.h>

#include "system/pz_add.h"
#include "system/system_record.h"
#include "test_systems.h"

namespace {

// The roots to add, prepared as the form or the step input leave them.
struct Addition {
  // Roots are filled from index 1, with n poles and m zeros. The defaults, no roots and factors of
  // 1, leave the gains unscaled.
  RootList poles{}, zeros{};
  uint8_t n = 0, m = 0;
  double rl = 1.0, bode = 1.0;
};

// The result is read back from work_system. With gain_form_flag false, rl scales the root-locus
// gain and the Bode gain follows from it; with true, a continuous system has its Bode gain scaled
// by bode instead.
void merge(const Addition& a, bool gain_form_flag) {
  pz_merge(a.poles, a.zeros, a.n, a.m, a.rl, a.bode, gain_form_flag);
}

class PzMergeTest : public ::testing::Test {
 protected:
  // 1/(s + 1): root-locus gain 1, Bode gain 1.
  void SetUp() override { work_system = system_from_roots({real_root(-1)}, {}, 1.0); }
};

TEST_F(PzMergeTest, APoleAndARootLocusFactor) {
  Addition a;
  a.poles[1] = real_root(-2);
  a.n = 1;
  a.rl = 3;
  merge(a, false);
  const SystemRecord& s = work_system;
  EXPECT_EQ(s.pole_count, 2);
  // The new pole comes first because real roots are in ascending order, whatever order they were
  // added in.
  EXPECT_EQ(s.poles[1], real_root(-2));
  EXPECT_EQ(s.poles[2], real_root(-1));
  EXPECT_EQ(s.den, (CoeffList{2, 3, 1, 0, 0, 0}));
  EXPECT_EQ(s.root_locus_gain, 3);
  EXPECT_EQ(s.num, (CoeffList{3, 0, 0, 0, 0, 0}));
  // num[0] / den[0] = 3 / 2.
  EXPECT_EQ(s.bode_gain, 1.5);
}

TEST_F(PzMergeTest, APoleAndABodeFactor) {
  Addition a;
  a.poles[1] = real_root(-2);
  a.n = 1;
  a.bode = 3;
  merge(a, true);
  EXPECT_EQ(work_system.bode_gain, 3);
  EXPECT_EQ(work_system.root_locus_gain, 6);  // 3 · den[0] / num[0] = 3 · 2 / 1
  EXPECT_EQ(work_system.num, (CoeffList{6, 0, 0, 0, 0, 0}));
}

TEST_F(PzMergeTest, TheBodeFactorCountsOnlyForAContinuousSystem) {
  work_system = system_from_roots({real_root(0.5)}, {}, 2.0, true, 0.1);
  Addition a;
  a.zeros[1] = real_root(0.2);
  a.m = 1;
  a.rl = 3;
  a.bode = 100;  // ignored
  merge(a, true);
  // 2 · 3: rl is applied even though the flag is true.
  EXPECT_EQ(work_system.root_locus_gain, 6);
  EXPECT_DOUBLE_EQ(work_system.num[0], -1.2);  // 6 (z - 0.2)
  EXPECT_EQ(work_system.num[1], 6);
  EXPECT_DOUBLE_EQ(work_system.bode_gain, 6 * -0.2 / -0.5);
}

TEST_F(PzMergeTest, NothingToAddLeavesTheSystemAsItWas) {
  work_system =
      system_from_roots({{-1, 2}, {-1, -2}, real_root(-3)}, {real_root(-4)}, 5.0);
  const SystemRecord before = work_system;
  merge(Addition{}, false);
  EXPECT_EQ(work_system, before);
  merge(Addition{}, true);  // the root-locus gain comes back from the Bode gain
  EXPECT_EQ(work_system.poles, before.poles);
  EXPECT_EQ(work_system.zeros, before.zeros);
  EXPECT_EQ(work_system.den, before.den);
  // The Bode gain is 5 · 4 / (5 · 3) = 4/3, and 4/3 · 15 / 4 gives 5 again, but only to within
  // rounding.
  EXPECT_DOUBLE_EQ(work_system.root_locus_gain, 5);
  EXPECT_EQ(work_system.bode_gain, before.bode_gain);
}

TEST_F(PzMergeTest, ZerosAreSortedInAmongTheOldOnes) {
  work_system = system_from_roots({real_root(-1), real_root(-2)}, {real_root(-3)}, 1.0);
  Addition a;
  a.zeros[1] = {-1, 1};
  a.zeros[2] = {-1, -1};
  a.m = 2;
  merge(a, false);
  EXPECT_EQ(work_system.zero_count, 3);
  // The pair stays together, ahead of the real zero.
  EXPECT_EQ(work_system.zeros[1], (Complex{-1, 1}));
  EXPECT_EQ(work_system.zeros[2], (Complex{-1, -1}));
  EXPECT_EQ(work_system.zeros[3], real_root(-3));
  // (s + 3)(s² + 2s + 2) = s³ + 5s² + 8s + 6
  EXPECT_EQ(work_system.num, (CoeffList{6, 8, 5, 1, 0, 0}));
  EXPECT_EQ(work_system.bode_gain, 3);  // 6 / 2
}

TEST_F(PzMergeTest, RootsBeyondTheRoomOfTheListAreNotAdded) {
  // Four poles leave room for one more, since a list holds five.
  work_system = system_from_roots(
      {real_root(-1), real_root(-2), real_root(-3), real_root(-4)}, {}, 1.0);
  Addition a;
  a.poles[1] = real_root(-5);
  a.poles[2] = real_root(-6);
  a.n = 2;
  merge(a, false);
  EXPECT_EQ(work_system.pole_count, 5);
  EXPECT_EQ(work_system.poles[1], real_root(-5));  // the first one, sorted in
  EXPECT_EQ(work_system.den[5], 1);
}

TEST_F(PzMergeTest, TheUnitStepOfAContinuousSystemIsAPoleAtZero) {
  Addition a;
  // Starts true so that the check below shows step_factors clears it.
  bool failed = true;
  step_factors(a.poles, a.zeros, work_system.pole_count, a.n, a.m, a.rl, a.bode, failed, false);
  EXPECT_FALSE(failed);
  EXPECT_EQ(a.n, 1);
  EXPECT_EQ(a.m, 0);
  merge(a, true);
  EXPECT_EQ(work_system.poles[1], real_root(-1));
  EXPECT_EQ(work_system.poles[2], real_root(0));
  EXPECT_EQ(work_system.den, (CoeffList{0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(work_system.root_locus_gain, 1);
  EXPECT_EQ(work_system.bode_gain, 1);
}

TEST_F(PzMergeTest, TheUnitStepOfADiscreteSystemIsZOverZMinusOne) {
  work_system = system_from_roots({real_root(0.5)}, {}, 0.5, true, 0.2);
  Addition a;
  bool failed = true;
  step_factors(a.poles, a.zeros, work_system.pole_count, a.n, a.m, a.rl, a.bode, failed, true);
  EXPECT_FALSE(failed);
  EXPECT_EQ(a.n, 1);
  EXPECT_EQ(a.m, 1);
  merge(a, true);
  const SystemRecord& s = work_system;
  EXPECT_EQ(s.poles[1], real_root(0.5));
  EXPECT_EQ(s.poles[2], real_root(1));
  EXPECT_EQ(s.zero_count, 1);
  EXPECT_EQ(s.zeros[1], real_root(0));
  EXPECT_EQ(s.den, (CoeffList{0.5, -1.5, 1, 0, 0, 0}));  // (z - 0.5)(z - 1)
  // num[0] is 0 here, so the Bode gain below uses the first nonzero coefficient, 0.5, over den[0].
  EXPECT_EQ(s.num, (CoeffList{0, 0.5, 0, 0, 0, 0}));     // 0.5 z
  EXPECT_EQ(s.root_locus_gain, 0.5);
  EXPECT_EQ(s.bode_gain, 1);  // 0.5 · 1 / 0.5
}

}  // namespace
