/*
 * Builds the array in one pass downwards: zero roots are split off, the first two rows take
 * alternate coefficients, and each later row comes from the two above it. A zero row or a zero
 * first entry is replaced in place before the next row is worked out from it, so the steps inside
 * the loop cannot change order. count_roots then reads the signs of the finished first column and
 * adds the axis roots of the auxiliary polynomial.
 */
#include "stability/routh.h"

#include <cmath>

namespace {

bool row_is_zero(const RouthArray& a, int r) {
  for (int j = 0; j < kRouthColumns; ++j)
    if (!a.entry[r][j].is_zero()) return false;
  return true;
}

// The auxiliary polynomial of row r (power p): entries stand for s^p, s^(p-2), ...
// Its derivative replaces the row of zeros below. The auxiliary polynomial of a row that
// holds ε is taken at its ε -> 0+ limit.
void auxiliary_from_row(RouthArray& a, int r) {
  const int p = a.power(r);
  CoeffList aux{};
  for (int j = 0; j < kRouthColumns && p - 2 * j >= 0; ++j) {
    long double coefficient = 0;
    int eps_power = 0;
    a.entry[r][j].leading_term(coefficient, eps_power);
    aux[p - 2 * j] = eps_power == 0 ? static_cast<double>(coefficient) : 0;
  }
  for (int j = 0; j < kRouthColumns; ++j) {
    const int q = p - 2 * j;
    // Above a zero row, 1 2 1 in row s^4 means s^4 + 2s^2 + 1, whose derivative fills the row with
    // 4 4 0. The test on q also keeps a negative index from being read.
    a.entry[r + 1][j] = q >= 1 ? EpsValue::constant(static_cast<long double>(q) * aux[q])
                               : EpsValue::constant(0);
  }
  if (a.zero_row >= 0) return;  // the first auxiliary polynomial holds every symmetric root
  a.zero_row = static_cast<int8_t>(r + 1);
  a.auxiliary = aux;
  uint8_t found = 0;
  bool failed = false;
  poly_roots(aux, a.auxiliary_roots, found, failed);
  roots_sort(a.auxiliary_roots);
  a.auxiliary_degree = found;
  a.auxiliary_failed = failed;
}

void count_roots(RouthArray& a) {
  for (int r = 0; r < a.row_count; ++r) a.first_column_sign[r] = a.entry[r][0].sign();
  for (int r = 0; r + 1 < a.row_count; ++r) {
    a.sign_change_below[r] = a.first_column_sign[r] * a.first_column_sign[r + 1] < 0;
    if (a.sign_change_below[r]) ++a.sign_changes;
  }
  uint8_t axis = a.origin_roots;
  if (a.zero_row >= 0)
    for (int i = 1; i <= a.auxiliary_degree; ++i) {
      const Complex z = a.auxiliary_roots[i];
      if (std::fabs(z.re) <= kAxisTolerance * (1 + std::hypot(z.re, z.im))) ++axis;
    }
  a.right_half = a.sign_changes;
  a.on_axis = axis;
  // If the two tallies together pass the degree, the rest is held at 0 instead of wrapping round
  // in the unsigned field.
  const int rest = a.degree - a.right_half - a.on_axis;
  a.left_half = static_cast<uint8_t>(rest > 0 ? rest : 0);
}

}  // namespace

RouthArray routh_array(const CoeffList& coeffs, uint8_t degree) {
  RouthArray a;
  a.degree = degree;
  long double scale = 0;
  for (int k = 0; k <= degree; ++k) scale = std::fmax(scale, std::fabs(coeffs[k]));
  int low = 0;
  while (low < degree && std::fabs(coeffs[low]) <= kSignTolerance * scale) ++low;
  a.origin_roots = static_cast<uint8_t>(low);
  const int n = degree - low;
  // With 3s^2 both roots are at 0: they count as on the axis and there are no rows.
  if (n <= 0) {
    a.on_axis = a.origin_roots;
    a.empty = degree == 0;
    return a;
  }
  a.empty = false;
  a.sign_flipped = coeffs[degree] < 0;
  const long double flip = a.sign_flipped ? -1 : 1;
  a.row_count = static_cast<uint8_t>(n + 1);
  for (int j = 0; j < kRouthColumns; ++j) {
    const int p0 = n - 2 * j, p1 = n - 1 - 2 * j;
    a.entry[0][j] = EpsValue::constant(p0 >= 0 ? flip * coeffs[low + p0] : 0);
    a.entry[1][j] = EpsValue::constant(p1 >= 0 ? flip * coeffs[low + p1] : 0);
  }
  for (int r = 1; r < a.row_count; ++r) {
    if (row_is_zero(a, r)) {
      auxiliary_from_row(a, r - 1);
      a.derivative_row[r] = true;
    }
    // Comes after the zero-row step: a row of zeros also starts with 0 and must get its
    // derivative, not ε.
    if (a.entry[r][0].is_zero()) {
      a.entry[r][0] = EpsValue::epsilon();
      a.epsilon_row[r] = true;
      a.uses_epsilon = true;
    }
    if (r + 1 >= a.row_count) break;
    for (int j = 0; j < kRouthColumns; ++j) {
      const EpsValue zero = EpsValue::constant(0);
      const EpsValue& c = j + 1 < kRouthColumns ? a.entry[r - 1][j + 1] : zero;
      const EpsValue& d = j + 1 < kRouthColumns ? a.entry[r][j + 1] : zero;
      a.entry[r + 1][j] = routh_cross(a.entry[r - 1][0], a.entry[r][0], c, d, kSignTolerance);
    }
  }
  count_roots(a);
  return a;
}
