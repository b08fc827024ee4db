#include "tui/number_output.h"

#include <cmath>
#include <cstdlib>

#include "platform/console.h"
#include "platform/pascal_format.h"

namespace {

using Real = long double;

// Above this the integer digits may crowd out the decimals.
constexpr Real kManyIntegerDigits = 99.999L;
// Below this one integer digit is left, so every other column can hold a decimal.
constexpr Real kOneIntegerDigit = 9.99995L;
// Magnitudes at or below this are shown as zero in tables and labels.
constexpr double kTableZero = 1e-9;
// The decimal logarithm factors, as the number formats always used them.
constexpr Real kLog10OfE = 0.434296L;
constexpr Real kLog10OfETable = 0.43429449L;
constexpr Real kLn10 = 2.302585093L;
// Tables and labels never take more than this many columns.
constexpr std::size_t kTableTextMax = 10;

// x·10^(-e), the mantissa of the exponent forms.
double mantissa(double x, int e) { return static_cast<double>(Real(x) * std::exp(-e * kLn10)); }

// The mantissa written with w − 3 columns and w − 6 decimals, then the exponent.
std::string exponent_form(double x, int w, int e, const char* marker) {
  return pc::format_fixed(mantissa(x, e), w - 3, w - 6) + marker + std::to_string(e);
}

}  // namespace

std::string real_write_text(double x, int width, int decimals, bool sign_room) {
  const Real ax = std::fabs(Real(x));
  int d = decimals;
  if (!std::isfinite(x)) return pc::format_fixed(x, width, d);
  if (ax > kManyIntegerDigits) {
    int e = static_cast<int>(std::log(ax) * kLog10OfE + 2.0L);
    if (sign_room) ++e;
    if (width - d < e) d = width - e;
    if (d < 0) d = 0;
  }
  if (ax < kOneIntegerDigit) {
    d = sign_room ? width - 3 : width - 2;
    if (d < 0) d = 0;
  }
  std::string text = pc::format_fixed(x, width, d);
  // A number too large for any field (every digit written out, hundreds of them) runs
  // over the rest of the screen; the exponent form says the same in a field's room.
  if (text.size() > kTableTextMax && static_cast<int>(text.size()) > width)
    return real_format(x, width);
  return text;
}

void real_write(double x, int width, int decimals, bool sign_room) {
  pc::write(real_write_text(x, width, decimals, sign_room));
}

std::string real_format(double x, int width) {
  const int w = width;
  const Real ax = std::fabs(Real(x));
  std::string text;
  if (std::fabs(x) <= kTableZero) {
    text = pc::format_fixed(0.0, w, 3);
  } else if (!std::isfinite(x)) {
    text = pc::format_fixed(x, w, 3);
  } else {
    int e = static_cast<int>(std::log(ax) * kLog10OfETable);
    const int l = (w - 1) / 2;
    if (e < 1 - l) {
      text = exponent_form(x, w, e - 1, "E");
    } else if (e >= w - 1) {
      if (w == 6) --e;
      text = exponent_form(x, w, e, "E+");
    } else {
      int decimals = e >= 0 ? w - 3 - e : w - 3;
      if (e == w - 3 || e == w - 2) decimals = 0;
      text = pc::format_fixed(x, w, decimals);
    }
  }
  // A text that is too long loses its leading blanks before any of its digits.
  while (text.size() > kTableTextMax && text.front() == ' ') text.erase(0, 1);
  if (text.size() > kTableTextMax) text.resize(kTableTextMax);
  return text;
}

void real_print(int width, double x) { pc::write(real_format(x, width)); }
