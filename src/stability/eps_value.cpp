#include "stability/eps_value.h"

#include <cmath>

namespace {

// Coefficients within this fraction of each other count as equal when a numerator is
// compared with a multiple of its denominator.
constexpr long double kProportionalTolerance = 1e-12L;

int sign_of(long double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Common powers of ε cancelled and the denominator's lowest coefficient made 1, so
// repeated steps keep small degrees and ordinary magnitudes.
EpsValue normalised(LongPoly num, LongPoly den) {
  if (num.is_zero()) return EpsValue::constant(0);
  const int common = std::min(num.lowest(), den.lowest());
  num = shift_down(num, common);
  den = shift_down(den, common);
  const long double scale = den.c[den.lowest()];
  num = (1 / scale) * num;
  den = (1 / scale) * den;
  // A numerator that is a multiple of the denominator leaves a plain number.
  if (num.degree() == den.degree() && num.lowest() == den.lowest()) {
    const long double ratio = num.c[num.degree()] / den.c[den.degree()];
    bool multiple = true;
    for (int k = 0; k < LongPoly::kSize && multiple; ++k)
      multiple = std::fabs(num.c[k] - ratio * den.c[k]) <=
                 kProportionalTolerance * (std::fabs(num.c[k]) + std::fabs(ratio * den.c[k]));
    if (multiple) return EpsValue::constant(ratio);
  }
  return {num, den};
}

// x - y with every coefficient that cancels to within tolerance of |x| + |y| set to 0.
LongPoly difference(const LongPoly& x, const LongPoly& y, long double tolerance) {
  LongPoly r;
  for (int k = 0; k < LongPoly::kSize; ++k) {
    const long double v = x.c[k] - y.c[k];
    r.c[k] = std::fabs(v) <= tolerance * (std::fabs(x.c[k]) + std::fabs(y.c[k])) ? 0 : v;
  }
  return r;
}

}  // namespace

int EpsValue::sign() const {
  if (num.is_zero()) return 0;
  return sign_of(num.c[num.lowest()]) * sign_of(den.c[den.lowest()]);
}

void EpsValue::leading_term(long double& coefficient, int& power) const {
  if (num.is_zero()) {
    coefficient = 0;
    power = 0;
    return;
  }
  coefficient = num.c[num.lowest()] / den.c[den.lowest()];
  power = num.lowest() - den.lowest();
}

EpsValue routh_cross(const EpsValue& a, const EpsValue& b, const EpsValue& c, const EpsValue& d,
                     long double tolerance) {
  // b·c − a·d over the common denominator bd·cd·ad·dd, then divided by b = bn/bd:
  // (bn·cn·ad·dd − an·dn·bd·cd) / (cd·ad·dd·bn).
  const LongPoly x = b.num * c.num * a.den * d.den;
  const LongPoly y = a.num * d.num * b.den * c.den;
  const LongPoly num = difference(x, y, tolerance);
  const LongPoly den = c.den * a.den * d.den * b.num;
  return normalised(num, den);
}
