#pragma once
#include "numeric/long_poly.h"

// An entry of a Routh array: a rational function of ε, num(ε)/den(ε). An ordinary entry
// is a constant (both polynomials of degree 0); a zero in the first column of a row that
// is not all zero is replaced by ε itself, and the rows below then depend on it. Signs
// are taken for ε -> 0+.
struct EpsValue {
  LongPoly num = LongPoly::constant(0);
  LongPoly den = LongPoly::constant(1);

  static EpsValue constant(long double v) { return {LongPoly::constant(v), LongPoly::constant(1)}; }
  static EpsValue epsilon() { return {LongPoly::linear(0, 1), LongPoly::constant(1)}; }

  bool is_zero() const { return num.is_zero(); }
  bool has_epsilon() const { return num.degree() > 0 || den.degree() > 0; }
  // The value when it does not depend on ε (or at ε = 0 where it is finite).
  long double value() const { return num.c[0] / den.c[0]; }
  // -1, 0 or +1: the sign for ε -> 0+.
  int sign() const;
  // The term that dominates as ε -> 0+: coefficient·ε^power (power may be negative).
  void leading_term(long double& coefficient, int& power) const;
};

// (b·c − a·d) / b, the step that makes every entry of a Routh array from the two rows
// above it. Coefficients of the numerator that cancel to within tolerance of the terms
// they came from count as exactly zero.
EpsValue routh_cross(const EpsValue& a, const EpsValue& b, const EpsValue& c, const EpsValue& d,
                     long double tolerance);
