#include "stability/jury.h"

#include <cmath>

#include "numeric/long_poly.h"

namespace {

// A reduction step divides by the leading element an² − a0²; it is singular when that
// cancels to within the sign tolerance of the squares it came from.
bool cancels(long double lead, long double constant) {
  const long double d = lead * lead - constant * constant;
  return std::fabs(d) <= kSignTolerance * (lead * lead + constant * constant);
}

void write_rows(JuryTable& t, const long double* a, int n) {
  long double cur[kRouthMaxDegree + 1];
  for (int k = 0; k <= n; ++k) cur[k] = a[k];
  int len = n + 1;
  const int rows = n >= 2 ? 2 * n - 3 : 1;
  for (int r = 0; r < rows; r += 2) {
    for (int k = 0; k < len; ++k) t.row[r][k] = cur[k];
    t.row_length[r] = static_cast<uint8_t>(len);
    if (r + 1 < rows) {
      for (int k = 0; k < len; ++k) t.row[r + 1][k] = cur[len - 1 - k];
      t.row_length[r + 1] = static_cast<uint8_t>(len);
    }
    // Next row: x_k = cur0·cur_k − cur_last·cur_(last−k); its length is one less.
    long double next[kRouthMaxDegree + 1] = {};
    for (int k = 0; k + 1 < len; ++k) next[k] = cur[0] * cur[k] - cur[len - 1] * cur[len - 1 - k];
    if (r >= 2) {
      // The condition on the row just written: |first| > |last|.
      t.condition_met[t.condition_count++] = std::fabs(cur[0]) > std::fabs(cur[len - 1]);
    }
    for (int k = 0; k + 1 < len; ++k) cur[k] = next[k];
    --len;
  }
  t.row_count = static_cast<uint8_t>(rows);
}

// The count of roots outside the unit circle: each step replaces the polynomial of
// degree m by P − (a0/am)·P*, one degree lower (P* the reversed polynomial); the number
// of negative leading elements so made is the number of roots outside. False where a
// leading element cancels to zero.
bool count_outside(const long double* a, int n, uint8_t& outside) {
  long double cur[kRouthMaxDegree + 1];
  for (int k = 0; k <= n; ++k) cur[k] = a[k];
  outside = 0;
  for (int m = n; m >= 1; --m) {
    const long double lead = cur[m], constant = cur[0];
    if (cancels(lead, constant)) return false;
    const long double alpha = constant / lead;
    long double next[kRouthMaxDegree + 1] = {};
    // Ascending: next_k = cur_(k+1) − α·cur_(m−1−k), k = 0..m−1.
    for (int k = 0; k < m; ++k) next[k] = cur[k + 1] - alpha * cur[m - 1 - k];
    if (next[m - 1] < 0) ++outside;
    for (int k = 0; k < m; ++k) cur[k] = next[k];
  }
  return true;
}

}  // namespace

void bilinear_transform(const CoeffList& p, uint8_t n, CoeffList& q, uint8_t& q_degree) {
  LongPoly sum;
  for (int k = 0; k <= n; ++k) {
    LongPoly term = LongPoly::constant(p[k]);
    for (int i = 0; i < k; ++i) term = term * LongPoly::linear(1, 1);
    for (int i = k; i < n; ++i) term = term * LongPoly::linear(1, -1);
    sum = sum + term;
  }
  sum = drop_noise(sum, kSignTolerance);
  q = CoeffList{};
  for (int k = 0; k <= n; ++k) q[k] = static_cast<double>(sum.c[k]);
  const int d = sum.degree();
  q_degree = static_cast<uint8_t>(d < 0 ? 0 : d);
}

JuryTable jury_table(const CoeffList& coeffs, uint8_t degree) {
  JuryTable t;
  t.degree = degree;
  const int n = degree;
  t.sign_flipped = coeffs[n] < 0;
  const long double flip = t.sign_flipped ? -1 : 1;
  long double a[kRouthMaxDegree + 1] = {};
  for (int k = 0; k <= n; ++k) a[k] = flip * coeffs[k];
  for (int k = 0; k <= n; ++k) {
    t.p_at_one += a[k];
    t.p_at_minus_one += (k % 2 ? -1 : 1) * a[k];
  }
  const long double alternating = (n % 2 ? -1 : 1) * t.p_at_minus_one;
  t.condition_met[0] = t.p_at_one > 0;
  t.condition_met[1] = alternating > 0;
  t.condition_met[2] = std::fabs(a[0]) < a[n];
  t.condition_count = 3;
  if (n >= 1) write_rows(t, a, n);
  t.stable = n >= 1;
  for (int i = 0; i < t.condition_count; ++i) t.stable = t.stable && t.condition_met[i];

  if (count_outside(a, n, t.outside)) {
    t.inside = static_cast<uint8_t>(n - t.outside);
    return t;
  }
  t.singular = true;
  CoeffList p{};
  for (int k = 0; k <= n; ++k) p[k] = static_cast<double>(a[k]);
  bilinear_transform(p, degree, t.bilinear, t.bilinear_degree);
  t.roots_at_minus_one = static_cast<uint8_t>(n - t.bilinear_degree);
  t.bilinear_routh = routh_array(t.bilinear, t.bilinear_degree);
  t.outside = t.bilinear_routh.right_half;
  t.on_circle = static_cast<uint8_t>(t.bilinear_routh.on_axis + t.roots_at_minus_one);
  t.inside = t.bilinear_routh.left_half;
  return t;
}
