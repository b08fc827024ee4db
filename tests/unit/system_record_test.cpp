/*
 * Checks how system_normalise derives the type number and error constant from the polynomials in
 * work_system, and that it touches no other field. The remaining tests cover the empty state that
 * system_record_init gives both global records, the independence of a copied record, and the
 * cutting of text to a fixed capacity. The records are globals, so the normalising cases reset
 * them before filling in their own input.
 */
#include "system/system_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Coefficients run from the constant term up, and the counts give the degrees. The last two fields
// are the expected results, the others are input.
struct NormaliseCase {
  const char* name;
  bool discrete;
  CoeffList den;
  uint8_t pole_count;
  CoeffList num;
  uint8_t zero_count;
  double sample_time;
  int type_number;
  double error_constant;
};

void PrintTo(const NormaliseCase& c, std::ostream* os) { *os << c.name; }

class NormaliseTest : public testing::TestWithParam<NormaliseCase> {
 protected:
  void SetUp() override { system_record_init(); }
};

TEST_P(NormaliseTest, TypeAndErrorConstant) {
  const NormaliseCase& c = GetParam();
  work_system.discrete = c.discrete;
  work_system.den = c.den;
  work_system.pole_count = c.pole_count;
  work_system.num = c.num;
  work_system.zero_count = c.zero_count;
  work_system.sample_time = c.sample_time;
  work_system.name = "plant";
  // No case expects 77, so a result that is not written shows up as a failure.
  work_system.type_number = 77;
  work_system.error_constant = 77;
  const SystemRecord before = work_system;

  system_normalise();
  EXPECT_EQ(work_system.type_number, c.type_number);
  EXPECT_NEAR(work_system.error_constant, c.error_constant, 1e-12);

  // Nothing else changes.
  SystemRecord rest = work_system;
  // Putting the two derived fields back lets one comparison of whole records cover all the others.
  rest.type_number = before.type_number;
  rest.error_constant = before.error_constant;
  EXPECT_EQ(rest, before);
}

// The type is the number of poles minus zeros at s = 0, or at z = 1 for a discrete system. A
// discrete constant is the ratio left at z = 1 divided by T once per type: DiscreteType2 leaves
// 0.5/1 and gives 0.5/2² = 0.125, while type -1 multiplies by T instead. If either polynomial is
// zero, both results are 0.
INSTANTIATE_TEST_SUITE_P(
    Systems, NormaliseTest,
    testing::Values(
        // continuous: lowest non-zero terms of den and num
        NormaliseCase{"Type0", false, {2, 1}, 1, {3}, 0, 0, 0, 1.5},      // 3/(s+2)
        NormaliseCase{"Type1", false, {0, 1, 1}, 2, {2}, 0, 0, 1, 2},     // 2/(s(s+1))
        NormaliseCase{"Type2", false, {0, 0, 2, 1}, 3, {4}, 0, 0, 2, 2},  // 4/(s²(s+2))
        NormaliseCase{
            "ZeroAtOrigin", false, {2, 3, 1}, 2, {0, 5}, 1, 0, -1, 2.5},  // 5s/((s+1)(s+2))
        NormaliseCase{"ZeroNumerator", false, {2, 3, 1}, 2, {0}, 0, 0, 0, 0},
        NormaliseCase{"ZeroDenominator", false, {0, 0, 0}, 2, {1}, 0, 0, 0, 0},
        // discrete: factors (z - 1) divided out, the sample time for each
        NormaliseCase{"DiscreteType1", true, {-1, 1}, 1, {0.5}, 0, 0.1, 1, 5},
        NormaliseCase{"DiscreteType2", true, {1, -2, 1}, 2, {-0.5, 1}, 1, 2, 2, 0.125},
        // 0.2/(z - 0.8): the static gain G(1) = 1
        NormaliseCase{"DiscreteType0", true, {-0.8, 1}, 1, {0.2}, 0, 0.5, 0, 1},
        // (z - 1)/(z - 0.5), T = 0.5: type -1, (G(z)/(z-1) at 1)·T = 2·0.5
        NormaliseCase{"DiscreteZeroAtOne", true, {-0.5, 1}, 1, {-1, 1}, 1, 0.5, -1, 1},
        // (z - 1)²·3 / ((z - 1)(z - 0.5)): one factor cancels, type -1, 3/0.5·T
        NormaliseCase{
            "DiscreteCancellingFactor", true, {0.5, -1.5, 1}, 2, {3, -6, 3}, 2, 0.25, -1, 1.5},
        NormaliseCase{"DiscreteZeroNumerator", true, {-0.5, 1}, 1, {0, 0, 0}, 2, 0.1, 0, 0},
        NormaliseCase{"DiscreteZeroDenominator", true, {0, 0}, 1, {1}, 0, 0.1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Some fields are dirtied first, so the reset has to do real work. The empty system has gains of 1
// but an all-zero denominator, not the constant 1.
TEST(SystemRecord, EmptySystemAfterStartUp) {
  current_system.pole_count = 3;
  current_system.name = "old";
  work_system.bode_gain = 9;
  system_record_init();
  for (const SystemRecord* s : {&current_system, &work_system}) {
    EXPECT_FALSE(s->discrete);
    EXPECT_EQ(s->pole_count, 0);
    EXPECT_EQ(s->zero_count, 0);
    EXPECT_EQ(s->bode_gain, 1.0);
    EXPECT_EQ(s->root_locus_gain, 1.0);
    EXPECT_EQ(s->sample_time, 0.0);
    EXPECT_EQ(s->error_constant, 0.0);
    EXPECT_EQ(s->type_number, 0);
    EXPECT_TRUE(s->name.empty());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(s->poles[i], (Complex{0, 0}));
    for (double x : s->den) EXPECT_EQ(x, 0.0);
  }
}

TEST(SystemRecord, CopyIsWholeAndIndependent) {
  SystemRecord a;
  a.discrete = true;
  a.pole_count = 2;
  a.poles[1] = {-1, 2};
  a.poles[2] = {-1, -2};
  a.den = {5, 2, 1};
  a.sample_time = 0.1;
  a.name = "two poles";
  SystemRecord b;
  system_copy(a, b);
  EXPECT_EQ(b, a);
  // Changing the source after the copy shows that the two records share neither roots nor name.
  a.poles[1].re = 7;
  a.name = "changed";
  EXPECT_EQ(b.poles[1].re, -1);
  EXPECT_EQ(b.name, "two poles");
}

// Text beyond the capacity is dropped without an error: 27 characters become the first 20.
TEST(FixedText, CutsToCapacity) {
  FixedText<20> t("a name of twenty-five chars");
  EXPECT_EQ(t.length(), 20);
  EXPECT_EQ(t, "a name of twenty-fiv");
  t = std::string("short");
  EXPECT_EQ(t.view(), "short");
  // A shorter text leaves nothing of the longer one behind.
  EXPECT_EQ(t, FixedText<20>("short"));
  // Code page 437 bytes are kept as they are.
  t = "\x81\xE1\xFE";
  EXPECT_EQ(t.length(), 3);
  // Where char is signed, the byte would compare as -31, hence the cast.
  EXPECT_EQ(static_cast<unsigned char>(t.view()[1]), 0xE1);
}

}  // namespace
