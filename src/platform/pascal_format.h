#pragma once
#include <string>

namespace pc {

// Number output as Pascal's Write formats it.
// x:w:d — fixed, d decimals, right-aligned in w columns, widened (never cut) when the
// number needs more; d = 0 writes no decimal point.
std::string format_fixed(double x, int width, int decimals);
// x:w — scientific: sign or blank, one digit, point, decimals, 'E', exponent sign and
// four digits; the decimals fill the width (at least one). Width 23 gives 14 decimals.
std::string format_scientific(double x, int width);
// i:w — right-aligned; width 0 writes no blanks.
std::string format_integer(long long i, int width = 0);

}  // namespace pc
