#include "platform/pascal_format.h"

#include <gtest/gtest.h>

namespace {

// Every expectation below was worked out by hand from the exact binary value of the
// double (a double is a finite binary fraction), rounded to nearest, halves away
// from zero.

struct FixedCase {
  double x;
  int width, decimals;
  const char* expected;
};

TEST(PascalFormat, FixedRoundsToNearestAndWidensButNeverCuts) {
  const FixedCase cases[] = {
      {3.14159, 0, 2, "3.14"},
      {3.14159, 8, 3, "   3.142"},
      {7.0, 3, 0, "  7"},           // no decimals: no point either
      {2.5, 0, 0, "3"},             // an exact half goes away from zero
      {-2.5, 0, 0, "-3"},
      {0.125, 0, 2, "0.13"},        // exactly representable half
      {0.375, 6, 2, "  0.38"},
      {1.005, 0, 2, "1.00"},        // really 1.00499999999999989...
      {2.675, 0, 2, "2.67"},        // really 2.67499999999999982...
      {9.996, 0, 2, "10.00"},       // the carry adds a digit
      {99.5, 3, 0, "100"},
      {123456.789, 4, 1, "123456.8"},  // wider than asked
      {-1.5, 6, 1, "  -1.5"},
      {-0.001, 6, 2, "  0.00"},     // rounds to zero: no sign
      {0.0, 0, 3, "0.000"},
      {0.1, 0, 20, "0.10000000000000000555"},  // the binary value shows
      {1e20, 0, 0, "100000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc::format_fixed(c.x, c.width, c.decimals), c.expected)
        << c.x << ":" << c.width << ":" << c.decimals;
  }
}

struct ScientificCase {
  double x;
  int width;
  const char* expected;
};

TEST(PascalFormat, ScientificFillsTheWidthWithDecimalsAndFourExponentDigits) {
  const ScientificCase cases[] = {
      {1.0, 23, " 1.00000000000000E+0000"},
      {-1.5, 23, "-1.50000000000000E+0000"},
      {0.0, 23, " 0.00000000000000E+0000"},
      {-0.0, 23, " 0.00000000000000E+0000"},
      {1e100, 23, " 1.00000000000000E+0100"},
      {5e-324, 23, " 4.94065645841247E-0324"},  // the smallest denormal
      {12345.678, 15, " 1.234568E+0004"},
      {0.00123, 12, " 1.230E-0003"},            // really 0.00122999999999999997...
      {-2.5e-300, 12, "-2.500E-0300"},          // really 2.49999999999999997...e-300
      {9.9999, 11, " 1.00E+0001"},              // the carry moves the exponent
      {0.125, 10, " 1.3E-0001"},                // an exact half goes away from zero
      {5.0, 5, " 5.0E+0000"},                   // at least one decimal
      {0.1, 26, " 1.00000000000000006E-0001"},  // 18 significant digits at most...
      {1.0, 30, "     1.00000000000000000E+0000"},  // ...then blanks fill the field
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pc::format_scientific(c.x, c.width), c.expected) << c.x << ":" << c.width;
  }
}

TEST(PascalFormat, IntegersAreRightAlignedAndNeverCut) {
  EXPECT_EQ(pc::format_integer(42), "42");
  EXPECT_EQ(pc::format_integer(42, 5), "   42");
  EXPECT_EQ(pc::format_integer(-7, 3), " -7");
  EXPECT_EQ(pc::format_integer(123456, 3), "123456");
  EXPECT_EQ(pc::format_integer(-9223372036854775807LL - 1), "-9223372036854775808");
}

}  // namespace
