/*
 * Checks the two readers that turn typed text into numbers: decimal_text_value for signed decimals
 * with an optional exponent, and whole_number_value for plain digits. Each returns whether the
 * text is readable and writes the result through its second argument only on success. Both tables
 * run through a parameterized test that presets the result with a marker, so a refused text that
 * still changed it would fail.
 */
#include "tui/number_text.h"

#include <gtest/gtest.h>

namespace {

struct DecimalCase {
  const char* text;
  bool readable;
  // Ignored when readable is false.
  long double value;
};

// GoogleTest finds this by argument type and shows the quoted text in failure messages instead of
// raw bytes.
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DecimalTextTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTest, Value) {
  const DecimalCase& c = GetParam();
  long double v = -777;
  EXPECT_EQ(decimal_text_value(c.text, v), c.readable);
  // Compared as doubles, so differences beyond double precision, in a value like 0.025 with no
  // exact binary form, don't matter.
  if (c.readable) EXPECT_EQ(static_cast<double>(v), static_cast<double>(c.value));
  else EXPECT_EQ(v, -777) << "a refused text leaves the value alone";
}

// Blanks around a number are accepted but not inside it, and an exponent mark needs digits after
// it. The range check looks at the value, not the exponent: 0e-999 is a plain zero and passes,
// while 1e-320 is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalTextTest,
    testing::Values(DecimalCase{"2.5", true, 2.5L}, DecimalCase{"-3", true, -3},
                    DecimalCase{"+4.", true, 4}, DecimalCase{"0.5", true, 0.5L},
                    DecimalCase{"-.25", true, -0.25L}, DecimalCase{"1e3", true, 1000},
                    DecimalCase{"2.5E-2", true, 0.025L}, DecimalCase{" 7 ", true, 7},
                    DecimalCase{"", false, 0}, DecimalCase{".", false, 0},
                    DecimalCase{"-", false, 0}, DecimalCase{"1e", false, 0},
                    DecimalCase{"1,5", false, 0}, DecimalCase{"abc", false, 0},
                    DecimalCase{"2x", false, 0}, DecimalCase{"1 2", false, 0},
                    DecimalCase{"nan", false, 0}, DecimalCase{"inf", false, 0},
                    DecimalCase{"0x10", false, 0},
                    // beyond what a stored real holds
                    DecimalCase{"1e999", false, 0}, DecimalCase{"-2e308", false, 0},
                    // below the smallest normal double (2.2e-308): digits lost or 0
                    DecimalCase{"1e-320", false, 0}, DecimalCase{"-1e-400", false, 0},
                    DecimalCase{"2e-308", false, 0}, DecimalCase{"3e-308", true, 3e-308L},
                    DecimalCase{"0e-999", true, 0}, DecimalCase{"1e308", true, 1e308L}));

struct WholeCase {
  const char* text;
  bool readable;
  long value;
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class WholeNumberTest : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberTest, Value) {
  const WholeCase& c = GetParam();
  // No readable text can give -1, since signs are refused, so it marks an untouched result.
  long v = -1;
  EXPECT_EQ(whole_number_value(c.text, v), c.readable);
  EXPECT_EQ(v, c.readable ? c.value : -1);
}

// Leading zeros don't switch to octal, and 2.0 is refused though its value is whole.
INSTANTIATE_TEST_SUITE_P(Texts, WholeNumberTest,
                         testing::Values(WholeCase{"0", true, 0}, WholeCase{"4", true, 4},
                                         WholeCase{"0007", true, 7}, WholeCase{"9999", true, 9999},
                                         WholeCase{"", false, 0}, WholeCase{"-1", false, 0},
                                         WholeCase{"+2", false, 0}, WholeCase{"2.0", false, 0},
                                         WholeCase{"x", false, 0}));

}  // namespace
