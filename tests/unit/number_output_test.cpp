#include "tui/number_output.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct WriteCase {
  double x;
  int width, decimals;
  bool sign_room;
  const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.x << ":" << c.width << ":" << c.decimals << (c.sign_room ? " signed" : "");
}

class RealWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(RealWriteTest, Text) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(real_write_text(c.x, c.width, c.decimals, c.sign_room), c.text);
}

// e = trunc(log10|x|·(0.434296·ln 10) + 2) (+1 with sign room) integer columns are kept
// free above 99.999; below 9.99995 every column but the sign and one digit is a decimal.
INSTANTIATE_TEST_SUITE_P(
    Magnitudes, RealWriteTest,
    testing::Values(
        WriteCase{1234.5, 8, 3, false, "1234.500"},    // e = 5, 8 - 3 >= 5
        WriteCase{1234.5, 7, 3, false, "1234.50"},     // 7 - 3 < 5: decimals 7 - 5
        WriteCase{1234.5, 8, 3, true, " 1234.50"},     // e = 6 with the sign room
        WriteCase{-1234.5, 8, 3, true, "-1234.50"},
        WriteCase{1234.5, 10, 4, false, " 1234.5000"},  // 10 - 4 >= 5
        WriteCase{100.0, 8, 4, true, " 100.000"},      // e = 4 + 1: decimals 3
        WriteCase{123456.7, 7, 3, true, " 123457"},    // e = 8: no decimals left
        // wider than the field: the exponent form of width 6 (mantissa 20, e = 8 - 1)
        WriteCase{200000000.0, 6, 2, true, " 20E+7"},
        // nine integer digits in a read-out of 7 would run over its unit
        WriteCase{478333333.0, 7, 3, true, " 4.8E+8"},
        WriteCase{99.999, 8, 4, true, " 99.9990"},     // neither bound: decimals as asked
        WriteCase{50.0, 8, 4, true, " 50.0000"},
        WriteCase{10.0, 7, 3, true, " 10.000"},
        WriteCase{9.9999, 7, 3, true, " 9.9999"},      // below 9.99995: 7 - 3 decimals
        WriteCase{0.5, 7, 3, true, " 0.5000"},
        WriteCase{0.5, 7, 3, false, "0.50000"},        // no sign room: 7 - 2
        WriteCase{-0.5, 6, 2, true, "-0.500"},
        WriteCase{-2.25, 6, 1, true, "-2.250"},
        WriteCase{0.0001234, 9, 3, true, " 0.000123"},
        WriteCase{0.0, 7, 3, true, " 0.0000"},
        // more digits than columns: the exponent form of the tables, which drops its
        // leading blank and then mantissa decimals to stay in the field
        WriteCase{1e80, 7, 3, true, "1.0E+80"},
        WriteCase{-2.5e12, 8, 4, true, "-2.5E+12"},
        WriteCase{1e308, 8, 4, true, "1.0E+308"},
        WriteCase{-1e308, 8, 4, true, " -1E+308"},
        // a damping ratio field of 5: mantissa without decimals, never "1.0E+0000E"
        WriteCase{1e10, 5, 3, true, "1E+10"},
        WriteCase{9876543210.0, 10, 4, true, "9876543210"}));  // ten columns still fit

struct FormatCase {
  double x;
  int width;
  const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.x << " in " << c.width; }

class RealFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(RealFormatTest, Text) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(real_format(c.x, c.width), c.text);
}

// e = trunc(log10|x|), l = (w - 1) div 2. Exponent forms below e = 1 - l and from
// e = w - 1 on; fixed point in between with w - 3 - e decimals (w - 3 for e < 0, none
// for e = w - 3 or w - 2).
INSTANTIATE_TEST_SUITE_P(
    Width8, RealFormatTest,
    testing::Values(
        FormatCase{0.0, 8, "   0.000"},
        FormatCase{1e-9, 8, "   0.000"},        // at the zero bound
        FormatCase{-1e-10, 8, "   0.000"},
        FormatCase{2e-9, 8, " 2.00E-9"},        // e = -8, lowered to -9
        FormatCase{0.0001234, 8, " 1.23E-4"},   // e = -3 < -2: mantissa 1.234
        FormatCase{-0.0001234, 8, "-1.23E-4"},
        FormatCase{0.0005, 8, " 5.00E-4"},
        FormatCase{0.005, 8, " 0.00500"},       // e = -2 is not below 1 - l
        FormatCase{0.05, 8, " 0.05000"},
        FormatCase{0.5, 8, " 0.50000"},         // e = 0
        FormatCase{3.0, 8, " 3.00000"},
        FormatCase{-7.25, 8, "-7.25000"},
        FormatCase{99.5, 8, " 99.5000"},        // e = 1: 4 decimals
        FormatCase{1234.5, 8, " 1234.50"},      // e = 3: 2 decimals
        FormatCase{-1234.5, 8, "-1234.50"},
        FormatCase{12345.6, 8, " 12345.6"},
        FormatCase{123456.7, 8, "  123457"},    // e = w - 3: no decimals
        FormatCase{1234567.0, 8, " 1234567"},   // e = w - 2: no decimals
        FormatCase{12345678.0, 8, " 1.23E+7"},  // e = w - 1: exponent form
        FormatCase{200000000.0, 8, " 2.00E+8"},
        FormatCase{-200000000.0, 8, "-2.00E+8"}));

INSTANTIATE_TEST_SUITE_P(
    OtherWidths, RealFormatTest,
    testing::Values(
        // width 6: l = 2; the large form moves one digit into the mantissa
        FormatCase{0.001234, 6, "  1E-3"},
        FormatCase{0.05, 6, " 0.050"},
        FormatCase{12.5, 6, " 12.50"},
        FormatCase{123.4, 6, " 123.4"},
        FormatCase{1234.0, 6, "  1234"},
        FormatCase{200000000.0, 6, " 20E+7"},
        // width 7: l = 3
        FormatCase{0.0001234, 7, " 1.2E-4"},
        FormatCase{200000000.0, 7, " 2.0E+8"},
        // width 9: l = 4
        FormatCase{200000000.0, 9, " 2.000E+8"},
        FormatCase{0.0001234, 9, " 0.000123"},
        // width 10: l = 4
        FormatCase{0.0001234, 10, " 0.0001234"},
        FormatCase{0.00001234, 10, " 1.2340E-5"},
        FormatCase{1234567.0, 10, " 1234567.0"},
        FormatCase{123456789.0, 10, " 123456789"},
        // A two-digit exponent in width 10 gives up the leading blank, not a digit.
        FormatCase{1.5e12, 10, "1.5000E+12"},
        // Three-digit exponents: decimals go before any digit of the exponent.
        FormatCase{-1e200, 7, "-1E+200"},
        FormatCase{-1e200, 10, "-1.00E+200"},
        FormatCase{-2.5e-200, 8, "   0.000"},  // at most 1e-9: zero, as any tiny value
        // Widths 4 and 5 have no room for mantissa decimals (w - 6 < 0): l = 1 and 2.
        FormatCase{1e10, 5, "1E+10"},
        FormatCase{1e10, 4, "1E+10"},  // the shortest text that still says it
        FormatCase{5000.0, 4, "5E+3"},
        FormatCase{0.002, 5, " 2E-3"},
        FormatCase{12.5, 5, " 12.5"}));

// Fixed point with the decimals asked for, fewer when they do not fit, the exponent form
// when the integer digits alone overflow the width.
TEST(FixedTextTest, KeepsDecimalsAndStaysInTheField) {
  const FormatCase cases[] = {
      {0.5, 6, " 0.500"},      // three decimals as asked, though 0.5 has room for four
      {-12.25, 7, "-12.250"},
      {0.0, 6, " 0.000"},
      {1234.5678, 6, "1234.6"},  // decimals give way before the integer digits
      {123456.0, 6, "123456"},
      {1234567.0, 6, " 12E+5"},  // width 6: the mantissa takes two digits, e = 6 - 1
      {1e308, 6, "1E+308"},  // "10E+307" would need 7 columns
      {1e300, 8, "1.0E+300"},
  };
  for (const auto& c : cases) EXPECT_EQ(fixed_text(c.x, c.width, 3), c.text) << c.x;
}

}  // namespace
