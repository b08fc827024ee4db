#include "tui/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The whole numbers the count fields hold (four digits) with room to spare.
constexpr std::size_t kWholeDigitsMax = 9;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Advances i over a run of digits; true when there was at least one.
bool digits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && is_digit(s[i])) ++i;
  return i > start;
}

bool is_decimal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const bool whole = digits(s, i);
  bool fraction = false;
  if (i < s.size() && s[i] == '.') {
    ++i;
    fraction = digits(s, i);
  }
  if (!whole && !fraction) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits(s, i)) return false;
  }
  return i == s.size();
}

}  // namespace

bool decimal_text_value(std::string_view text, long double& value) {
  const std::string_view s = trimmed(text);
  if (!is_decimal(s)) return false;
  const std::string copy(s);
  const long double v = std::strtold(copy.c_str(), nullptr);
  // Every real is stored as a double: a value beyond its range would be infinite there,
  // one below its normal range would lose its digits or become 0 (and 1/T, ln z / T of
  // such a sampling time would be infinite).
  if (!std::isfinite(v) || std::fabs(v) > DBL_MAX) return false;
  if (v != 0 && std::fabs(v) < DBL_MIN) return false;
  value = v;
  return true;
}

bool whole_number_value(std::string_view text, long& value) {
  const std::string_view s = trimmed(text);
  if (s.empty() || s.size() > kWholeDigitsMax) return false;
  long v = 0;
  for (char c : s) {
    if (!is_digit(c)) return false;
    v = v * 10 + (c - '0');
  }
  value = v;
  return true;
}
