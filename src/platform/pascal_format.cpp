#include "platform/pascal_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace pc {
namespace {

// The scientific form carries at most 18 significant digits, as the 80-bit real of
// the time did; a wider field gets blanks on the left instead.
constexpr int kMaxScientificDecimals = 17;
// Sign or blank, digit, point, 'E', exponent sign, four exponent digits.
constexpr int kScientificFixedChars = 9;

std::string right_aligned(const std::string& s, int width) {
  size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  return w > s.size() ? std::string(w - s.size(), ' ') + s : s;
}

// |x| written out exactly (a double is a finite binary fraction, so finitely many
// decimals): the integer digits and the fraction digits.
struct ExactDecimal {
  std::string int_digits, frac_digits;
};
ExactDecimal exact_decimal(double ax) {
  int exp2 = 0;
  std::frexp(ax, &exp2);
  // The lowest set bit weighs at least 2^(exp2-53), and never less than 2^-1074;
  // each binary fraction digit needs one decimal digit.
  int frac = std::clamp(53 - exp2, 0, 1074);
  // A double has at most 309 integer digits.
  std::vector<char> buf(static_cast<size_t>(frac) + 320);
  int n = std::snprintf(buf.data(), buf.size(), "%.*f", frac, ax);
  std::string s(buf.data(), static_cast<size_t>(std::max(n, 0)));
  size_t point = s.find('.');
  if (point == std::string::npos) return {s, ""};
  return {s.substr(0, point), s.substr(point + 1)};
}

// The first keep digits, rounded to nearest with halves away from zero (the digits
// are exact, so a 5 after them means at least half). A carry out of the first digit
// makes the result one digit longer.
std::string rounded(const std::string& digits, size_t keep) {
  std::string out = digits.substr(0, keep);
  out.resize(keep, '0');
  if (keep < digits.size() && digits[keep] >= '5') {
    size_t i = keep;
    while (i > 0 && out[i - 1] == '9') out[--i] = '0';
    if (i == 0) {
      out.insert(out.begin(), '1');
    } else {
      ++out[i - 1];
    }
  }
  return out;
}

std::string special_value(double x, bool blank_for_plus) {
  if (std::isnan(x)) return blank_for_plus ? " NAN" : "NAN";
  if (x < 0) return "-INF";
  return blank_for_plus ? " INF" : "INF";
}

}  // namespace

std::string format_fixed(double x, int width, int decimals) {
  // A negative number of decimals asks for the floating-point form, as in Pascal.
  if (decimals < 0) return format_scientific(x, width);
  if (!std::isfinite(x)) return right_aligned(special_value(x, false), width);
  ExactDecimal e = exact_decimal(std::fabs(x));
  const size_t d = static_cast<size_t>(decimals);
  std::string digits = rounded(e.int_digits + e.frac_digits, e.int_digits.size() + d);
  size_t int_len = digits.size() - d;
  std::string out;
  // "-0.00" would claim a sign the rounded value does not have.
  if (std::signbit(x) && digits.find_first_not_of('0') != std::string::npos) out = "-";
  out += digits.substr(0, int_len);
  if (d > 0) {
    out += '.';
    out.append(digits, int_len, d);
  }
  return right_aligned(out, width);
}

std::string format_scientific(double x, int width) {
  if (!std::isfinite(x)) return right_aligned(special_value(x, true), width);
  const int decimals = std::clamp(width - kScientificFixedChars, 1, kMaxScientificDecimals);
  const size_t significant = static_cast<size_t>(decimals) + 1;
  std::string mantissa(significant, '0');
  int exponent = 0;
  if (x != 0) {
    ExactDecimal e = exact_decimal(std::fabs(x));
    std::string all = e.int_digits + e.frac_digits;
    size_t first = all.find_first_not_of('0');
    exponent = static_cast<int>(e.int_digits.size()) - 1 - static_cast<int>(first);
    mantissa = rounded(all.substr(first), significant);
    if (mantissa.size() > significant) {  // 9.99..95 became 10.00..0
      mantissa.pop_back();
      ++exponent;
    }
  }
  char exp_text[16];
  std::snprintf(exp_text, sizeof exp_text, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string out(1, x < 0 ? '-' : ' ');
  out += mantissa[0];
  out += '.';
  out += mantissa.substr(1);
  out += exp_text;
  return right_aligned(out, width);
}

std::string format_integer(long long i, int width) { return right_aligned(std::to_string(i), width); }

}  // namespace pc
