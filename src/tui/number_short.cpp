#include <cmath>
#include <cstdio>

#include "tui/number_output.h"

namespace {

// Below this a value is rounding left over from a cancellation.
constexpr long double kShownZero = 1e-12L;

}  // namespace

std::string number_short(long double x) {
  if (!std::isfinite(x)) return x != x ? "?" : (x > 0 ? "+inf" : "-inf");
  if (std::fabs(x) < kShownZero) return "0";
  char buf[32];
  const long double ax = std::fabs(x);
  if (ax == std::floor(ax) && ax < 1e7L) {
    std::snprintf(buf, sizeof buf, "%.0Lf", x);
  } else if (ax >= 1e-4L && ax < 1e7L) {
    std::snprintf(buf, sizeof buf, "%.5Lg", x);
  } else {
    std::snprintf(buf, sizeof buf, "%.3LE", x);
  }
  return buf;
}
