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

// The mantissa written with w − 3 columns and w − 6 decimals, then the exponent. A text
// wider than the field first gives up its leading blank, then mantissa decimals (the
// point last): a narrow field or an exponent of three digits keeps a well-formed number
// and every digit of its exponent.
std::string exponent_form(double x, int w, int e, const char* marker) {
  const std::string tail = marker + std::to_string(e);
  const double m = mantissa(x, e);
  const int mantissa_width = w - 3 < 1 ? 1 : w - 3;
  for (int d = w - 6 < 0 ? 0 : w - 6;; --d) {
    std::string text = pc::format_fixed(m, mantissa_width, d) + tail;
    while (static_cast<int>(text.size()) > w && text.front() == ' ') text.erase(0, 1);
    if (static_cast<int>(text.size()) <= w) return text;
    if (d == 0) {
      // A two-digit mantissa (width 6 asks for one) costs a column the field lacks.
      if (std::fabs(m) >= 9.5) return exponent_form(x, w, e + 1, marker);
      return text;
    }
  }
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
  // Integer digits that overflow the field would run over whatever stands right of it;
  // the exponent form says the same in the field's room.
  if (static_cast<int>(text.size()) > width) return real_format(x, width);
  return text;
}

std::string fixed_text(double x, int width, int decimals) {
  // Decimals give way first; only integer digits beyond the width need the exponent.
  for (int d = decimals; d >= 0; --d) {
    std::string text = pc::format_fixed(x, width, d);
    if (static_cast<int>(text.size()) <= width) return text;
  }
  return real_format(x, width);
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
