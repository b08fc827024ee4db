// Phases and decibels as plot floats. A plot point holds floats, so the phase and the
// decibels need not be formed in extended precision where a double estimate with a
// known error bound already settles the float; only where it does not (one value in
// millions) are they formed exactly as the read-outs form them.
#include <cmath>
#include <numbers>

#include "freqresp/freq_points.h"

namespace {

using Real = long double;

constexpr Real kRoundoff = 0x1p-53L;
// The phase function takes a real part below 1e-10 as 0; parts outside these bounds
// would leave the range of the squares. Such values are formed exactly.
constexpr double kRealZeroMargin = 2e-10;
constexpr double kSmallestPart = 1e-100, kLargestPart = 1e100;
// Moduli below this are formed exactly (they are near the decibel floor).
constexpr double kSmallestFastModulus = 1e-30;

bool estimable(Complex z) {
  const double are = std::fabs(z.re), aim = std::fabs(z.im);
  return are > kRealZeroMargin && are >= kSmallestPart && are < kLargestPart &&
         aim < kLargestPart && (aim == 0 || aim >= kSmallestPart);
}

Bounds exactly(long double v) { return {v, v}; }

}  // namespace

double freq_phase(Complex z) {
  const double mag = cx_abs(z);
  if (std::fabs(z.re) >= kRealZeroMargin || !(mag > 0) || !std::isfinite(mag))
    return cx_phase(z);
  return cx_phase(Complex{z.re / mag, z.im / mag});
}

Bounds phase_deg_bounds(Complex z) {
  if (!estimable(z)) return exactly(kDegPerRad * freq_phase(z));
  // atan and the quotient within an ulp each, π and the rounding of cx_phase to double
  // within another: together well inside 4 roundoffs per unit of the angle, plus 16.
  double th = std::atan(z.im / z.re);
  if (z.re < 0) th -= std::numbers::pi;
  const Real e = 4 * kRoundoff * (std::fabs(th) + 4);
  return {kDegPerRad * (th - e), kDegPerRad * (th + e)};
}

Bounds db_bounds(Complex z, double mag) {
  if (!estimable(z) || !(mag >= kSmallestFastModulus)) return exactly(db_of(mag));
  // ln of mag within an ulp of the result and a roundoff of mag.
  const double l = std::log(mag);
  const Real e = 4 * kRoundoff * (std::fabs(l) + 2);
  return {kDbPerLn * (l - e), kDbPerLn * (l + e)};
}

float settled_float(Bounds b, long double (*exact)(Complex, double), Complex z, double mag) {
  float f;
  if (one_float(b.lo, b.hi, f)) return f;
  return static_cast<float>(exact(z, mag));
}

long double exact_phase_deg(Complex z, double) { return kDegPerRad * freq_phase(z); }
long double exact_db(Complex, double mag) { return db_of(mag); }

FreqPoint nichols_point(Complex z) {
  const double mag = cx_abs(z);
  return {settled_float(phase_deg_bounds(z), exact_phase_deg, z, mag),
          settled_float(db_bounds(z, mag), exact_db, z, mag)};
}
