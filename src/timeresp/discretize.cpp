#include "timeresp/discretize.h"

#include <array>
#include <cmath>

namespace {

// Polynomials in extended precision while N is summed up; one entry more than a
// CoeffList so that a product of degree 5 by (z - c) cannot run over.
using Poly = std::array<long double, 7>;

// Monic product of (z - z_j) over the listed poles that keep says to keep.
template <class Keep>
Poly product_over(const SampledResponse& s, Keep keep) {
  RootList chosen{};
  uint8_t n = 0;
  for (int j = 1; j <= s.pole_count; ++j)
    if (keep(j)) chosen[++n] = s.poles[j];
  CoeffList c{};
  poly_from_roots(chosen, n, c);
  Poly p{};
  for (int i = 0; i < static_cast<int>(c.size()); ++i) p[i] = c[i];
  return p;
}

// p·(z - c)
Poly times_linear(const Poly& p, long double c) {
  Poly r{};
  for (int i = static_cast<int>(p.size()) - 1; i >= 0; --i)
    r[i] = (i > 0 ? p[i - 1] : 0) - c * p[i];
  return r;
}

void add_scaled(Poly& sum, long double factor, const Poly& p) {
  for (size_t i = 0; i < sum.size(); ++i) sum[i] += factor * p[i];
}

int lowest_present(const CoeffList& c) {
  for (int i = 0; i < static_cast<int>(c.size()); ++i)
    if (std::fabs(c[i]) >= kCoeffVanish) return i;
  return -1;
}

}  // namespace

void sampled_poles(const ResponseExpansion& ex, double T, SampledResponse& s) {
  s.poles = RootList{};
  s.pole_count = 0;
  const long double t = T;
  for (int i = 1; i <= ex.complex_count; ++i) {
    const Complex p = ex.poles[i];
    const long double r = std::exp(p.re * t);
    s.poles[++s.pole_count] = {static_cast<double>(r * std::cos(p.im * t)),
                               static_cast<double>(r * std::sin(p.im * t))};
  }
  const int first = ex.complex_count + 1, last = ex.complex_count + ex.group_count;
  for (int row = first; row <= last; ++row)
    s.poles[++s.pole_count] = {static_cast<double>(std::exp(ex.real_poles[row] * t)), 0};
  // A pole of order m gives m - 1 further copies, after all distinct ones.
  for (int row = first; row <= last; ++row) {
    int highest = 0;
    for (int f = 1; f <= kMaxRealMultiplicity; ++f)
      if (ex.real_terms[row][f] != 0) highest = f;
    const Complex z = s.poles[row];
    for (int c = 1; c < highest && s.pole_count < RootList::size(); ++c) s.poles[++s.pole_count] = z;
  }
}

void sampled_numerator(const ResponseExpansion& ex, double T, SampledResponse& s) {
  Poly n{};
  const long double t = T;
  // Each conjugate pair: R·z/(z - z_i) plus its conjugate, the factor z taken out.
  for (int i = 1; i < ex.complex_count; i += 2) {
    const long double a = ex.residues[i].re, b = ex.residues[i].im;
    const long double x = s.poles[i].re, y = s.poles[i].im;
    const Poly q = product_over(s, [&](int j) { return j != i && j != i + 1; });
    if (a != 0) {
      add_scaled(n, 2 * a, times_linear(q, x + b * y / a));
    } else {
      add_scaled(n, -2 * b * y, q);
    }
  }
  // Each real row: the sampled terms r_F t^(F-1)/(F-1)! e^(pt), as fractions of X(z)/z
  // in powers of 1/(z - z_r).
  for (int row = ex.complex_count + 1; row <= ex.complex_count + ex.group_count; ++row) {
    const RealTerms& r = ex.real_terms[row];
    const long double zr = s.poles[row].re;
    const long double w1 = r[1], w2 = r[2] * t, w3 = r[3] * t * t, w4 = r[4] * t * t * t;
    const long double wp[5] = {0, w1, (w2 + w3 / 2 + w4 / 6) * zr, (w3 + w4) * zr * zr,
                               w4 * zr * zr * zr};
    const Complex zc = s.poles[row];
    int m = 0;
    for (int j = 1; j <= s.pole_count; ++j) m += s.poles[j] == zc;
    const Poly o = product_over(s, [&](int j) { return !(s.poles[j] == zc); });
    for (int f = 1; f <= m && f <= kMaxRealMultiplicity; ++f) {
      Poly term = o;
      for (int e = 0; e < m - f; ++e) term = times_linear(term, zr);
      add_scaled(n, wp[f], term);
    }
  }
  s.num = CoeffList{};
  for (int i = 0; i < static_cast<int>(s.num.size()); ++i) s.num[i] = static_cast<double>(n[i]);
  // The terms cancel in the power of the denominator; only rounding is left there.
  if (s.pole_count < s.num.size()) s.num[s.pole_count] = 0;
}

void sampled_zeros_and_gains(SampledResponse& s) {
  CoeffList d{};
  poly_from_roots(s.poles, s.pole_count, d);
  const int lo = lowest_present(s.num), lo2 = lowest_present(d);
  s.k = (lo < 0 || lo2 < 0) ? 0 : static_cast<double>(static_cast<long double>(s.num[lo]) / d[lo2]);

  s.zeros = RootList{};
  uint8_t degree = 0;
  bool failed = false;
  poly_roots(s.num, s.zeros, degree, failed);
  s.roots_failed = failed;
  s.num_degree = degree;
  s.kpn = s.num[degree];
  s.zero_count = degree;
  // The factor z of X(z) = z·N(z)/D(z).
  if (degree < RootList::size()) s.zeros[++s.zero_count] = {0, 0};
  roots_sort(s.zeros);
}

void sample_response(const ResponseExpansion& ex, double T, SampledResponse& s) {
  s = SampledResponse{};
  const double t = std::fabs(T);
  sampled_poles(ex, t, s);
  sampled_numerator(ex, t, s);
  sampled_zeros_and_gains(s);
}

bool step_equivalent(const SampledResponse& s, double T, SystemRecord& g) {
  const Complex one{1, 0}, origin{0, 0};
  int at_one = 0;
  for (int j = 1; j <= s.pole_count && at_one == 0; ++j)
    if (s.poles[j] == one) at_one = j;
  if (at_one == 0) return false;

  RootList poles{};
  uint8_t np = 0;
  for (int j = 1; j <= s.pole_count; ++j)
    if (j != at_one) poles[++np] = s.poles[j];
  RootList zeros{};
  uint8_t nz = 0;
  bool origin_taken = false;
  for (int j = 1; j <= s.zero_count; ++j) {
    if (!origin_taken && s.zeros[j] == origin) {
      origin_taken = true;
      continue;
    }
    zeros[++nz] = s.zeros[j];
  }

  g.pole_count = np;
  g.zero_count = nz;
  // -K: the ratio of the lowest coefficients once D has lost its factor (z - 1).
  g.bode_gain = -s.k;
  g.root_locus_gain = s.kpn;
  poly_from_roots(poles, np, g.den);
  roots_sort(poles);
  g.poles = poles;
  g.zeros = zeros;
  g.num = s.num;
  g.discrete = true;
  g.sample_time = std::fabs(T);
  return true;
}
