#include "stability/gain_range.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/closed_loop_poly.h"
#include "stability/jury.h"
#include "stability/routh.h"
#include "numeric/long_poly.h"

namespace {

// A root of a condition polynomial counts as a real gain when its imaginary part is
// below this fraction of its modulus (plus one).
constexpr double kRealGainTolerance = 1e-6;
// Newton steps that sharpen each gain against its condition polynomial.
constexpr int kGainPolish = 6;
// Two oscillation frequencies closer than this (relative) are one.
constexpr double kSameFrequency = 1e-6;

int true_degree(const CoeffList& p, int max_degree) {
  int d = max_degree;
  while (d > 0 && p[d] == 0) --d;
  return d;
}

// The characteristic polynomial's coefficients, each a polynomial in K: den_k + K·num_k.
struct KPolynomial {
  int degree = 0;
  LongPoly coeff[kRouthMaxDegree + 1];
};

// Determinant of the leading n×n block by expansion along the first row.
LongPoly determinant(const LongPoly m[kRouthMaxDegree][kRouthMaxDegree], int n) {
  if (n == 1) return m[0][0];
  LongPoly sum;
  for (int col = 0; col < n; ++col) {
    if (m[0][col].is_zero()) continue;
    LongPoly minor[kRouthMaxDegree][kRouthMaxDegree];
    for (int i = 1; i < n; ++i)
      for (int j = 0, mj = 0; j < n; ++j)
        if (j != col) minor[i - 1][mj++] = m[i][j];
    const LongPoly term = m[0][col] * determinant(minor, n - 1);
    sum = col % 2 ? sum - term : sum + term;
  }
  return sum;
}

// The leading coefficient and the Hurwitz determinants Δ1..Δn: with a positive leading
// coefficient the roots lie in the left half-plane exactly when every Δ is positive
// (Δk is the product of the first k entries of the Routh array's first column).
std::vector<LongPoly> conditions(const KPolynomial& p) {
  const int n = p.degree;
  auto d = [&](int i) {  // descending: d(0) is the leading coefficient
    return i < 0 || i > n ? LongPoly() : p.coeff[n - i];
  };
  std::vector<LongPoly> out{d(0)};
  LongPoly h[kRouthMaxDegree][kRouthMaxDegree];
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) h[i][j] = d(2 * (j + 1) - (i + 1));
  for (int k = 1; k <= n; ++k) out.push_back(determinant(h, k));
  return out;
}

void polish(const LongPoly& f, long double& x) {
  LongPoly df;
  for (int k = 1; k < LongPoly::kSize; ++k) df.c[k - 1] = k * f.c[k];
  for (int i = 0; i < kGainPolish; ++i) {
    const long double slope = df.at(x);
    if (slope == 0) return;
    const long double step = f.at(x) / slope;
    if (!std::isfinite(step)) return;
    x -= step;
  }
}

bool real_roots(const LongPoly& f, std::vector<long double>& out) {
  const int d = f.degree();
  if (d <= 0) return true;
  CoeffList c{};
  const long double scale = f.c[d];
  for (int k = 0; k <= d && k < 6; ++k) c[k] = static_cast<double>(f.c[k] / scale);
  RootList roots{};
  uint8_t found = 0;
  bool failed = false;
  poly_roots(c, roots, found, failed);
  for (int i = 1; i <= found; ++i) {
    const Complex z = roots[i];
    if (std::fabs(z.im) > kRealGainTolerance * (1 + std::hypot(z.re, z.im))) continue;
    long double x = z.re;
    polish(f, x);
    if (std::isfinite(x)) out.push_back(x);
  }
  return !failed;
}

KPolynomial k_polynomial(const CoeffList& den, const CoeffList& num, int n, bool discrete) {
  KPolynomial p;
  p.degree = n;
  if (!discrete) {
    for (int k = 0; k <= n; ++k) p.coeff[k] = LongPoly::linear(den[k], num[k]);
    return p;
  }
  CoeffList qd{}, qn{};
  uint8_t dd = 0, dn = 0;
  bilinear_transform(den, static_cast<uint8_t>(n), qd, dd);
  bilinear_transform(num, static_cast<uint8_t>(n), qn, dn);
  for (int k = 0; k <= n; ++k) p.coeff[k] = LongPoly::linear(qd[k], qn[k]);
  return p;
}

// The frequencies of the auxiliary polynomial's roots on the axis, the lower first: two
// pairs can reach the boundary at one gain (z⁴ + c at |c| = 1). nu maps a root's
// imaginary part to rad/s.
template <typename Map>
bool auxiliary_frequencies(const RouthArray& a, Map nu, MarginalGain& m) {
  if (a.zero_row < 0) return false;
  double low = INFINITY, high = 0;
  for (int i = 1; i <= a.auxiliary_degree; ++i) {
    const double w = std::fabs(a.auxiliary_roots[i].im);
    if (w == 0) continue;
    low = std::fmin(low, w);
    high = std::fmax(high, w);
  }
  if (high == 0) return false;
  m.omega = nu(low);
  if (high - low > kSameFrequency * high) m.omega2 = nu(high);
  return true;
}

void oscillation_frequencies(const CoeffList& c, uint8_t degree, bool discrete, double t,
                             MarginalGain& m) {
  if (discrete) {
    CoeffList q{};
    uint8_t qd = 0;
    bilinear_transform(c, degree, q, qd);
    if (auxiliary_frequencies(routh_array(q, qd), [t](double v) { return 2 * std::atan(v) / t; }, m))
      return;
    RootList roots{};
    uint8_t found = 0;
    bool failed = false;
    poly_roots(c, roots, found, failed);
    double best = INFINITY;
    for (int i = 1; i <= found; ++i) {
      const double off = std::fabs(std::hypot(roots[i].re, roots[i].im) - 1);
      if (off < best) {
        best = off;
        m.omega = std::fabs(std::atan2(roots[i].im, roots[i].re)) / t;
      }
    }
    return;
  }
  if (auxiliary_frequencies(routh_array(c, degree), [](double w) { return w; }, m)) return;
  RootList roots{};
  uint8_t found = 0;
  bool failed = false;
  poly_roots(c, roots, found, failed);
  double best = INFINITY;
  for (int i = 1; i <= found; ++i)
    if (std::fabs(roots[i].re) < best) {
      best = std::fabs(roots[i].re);
      m.omega = std::fabs(roots[i].im);
    }
}

MarginalGain classify(const CoeffList& den, uint8_t den_degree, const CoeffList& num,
                      uint8_t num_degree, int n, double k, bool discrete, double t) {
  MarginalGain m;
  m.k = k;
  CoeffList c{};
  for (int i = 0; i <= n; ++i) c[i] = den[i] + k * num[i];
  long double scale = 0, at_one = 0, at_minus_one = 0;
  for (int i = 0; i <= n; ++i) {
    scale = std::fmax(scale, std::fabs(den[i]) + std::fabs(k * num[i]));
    at_one += c[i];
    at_minus_one += (i % 2 ? -1 : 1) * c[i];
  }
  const long double tiny = 1e-7L * scale;
  CoeffList closed{};
  uint8_t degree = 0;
  closed_loop_polynomial(den, den_degree, num, num_degree, k, closed, degree);
  if (std::fabs(c[n]) <= tiny) {
    m.kind = MarginKind::degree_drop;
  } else if (std::fabs(discrete ? at_one : static_cast<long double>(c[0])) <= tiny) {
    m.kind = MarginKind::at_rest;
  } else if (discrete && std::fabs(at_minus_one) <= tiny) {
    m.kind = MarginKind::alternating;
    m.omega = M_PI / t;
  } else {
    oscillation_frequencies(closed, degree, discrete, t, m);
  }
  return m;
}

}  // namespace

void closed_loop_polynomial(const CoeffList& den, uint8_t den_degree, const CoeffList& num,
                            uint8_t num_degree, double k, CoeffList& out, uint8_t& degree) {
  closed_loop_polynomial(den, den_degree, num, num_degree, k, kSignTolerance, out, degree);
}

bool polynomial_stable(const CoeffList& p, uint8_t degree, bool discrete) {
  if (degree == 0) return p[0] != 0;
  if (!discrete) return routh_array(p, degree).stable();
  const JuryTable t = jury_table(p, degree);
  return t.outside == 0 && t.on_circle == 0;
}

GainRange gain_range(const CoeffList& den_in, uint8_t den_degree_in, const CoeffList& num_in,
                     uint8_t num_degree_in, bool discrete, double sample_time,
                     bool negative_gains) {
  GainRange r;
  r.negative_gains = negative_gains;
  const int den_degree = true_degree(den_in, den_degree_in);
  const int num_degree = true_degree(num_in, num_degree_in);
  const int n = std::max(den_degree, num_degree);
  const KPolynomial kp = k_polynomial(den_in, num_in, n, discrete);

  std::vector<long double> breaks;
  const std::vector<LongPoly> all = conditions(kp);
  for (size_t i = 0; i < all.size(); ++i) {
    if (!real_roots(all[i], breaks)) r.failed = true;
    if (r.condition_count >= kGainConditions) continue;
    // Kept for the screen, which lists them as the conditions " > 0".
    LongPoly shown = all[i];
    LongPoly q, rest;
    if (i >= 2 && all[i - 1].degree() > 0 && divide(all[i], all[i - 1], q, rest) &&
        drop_noise(rest, 0).max_abs() <= kSignTolerance * all[i].max_abs())
      shown = q;
    const int d = std::max(shown.degree(), 0);
    for (int k = 0; k <= d && k < 6; ++k)
      r.condition[r.condition_count][k] = static_cast<double>(shown.c[k]);
    r.condition_degree[r.condition_count++] = static_cast<uint8_t>(d);
  }
  if (discrete) {  // the z polynomial's own leading coefficient: a root through z = ∞
    if (!real_roots(LongPoly::linear(den_in[n], num_in[n]), breaks)) r.failed = true;
  }
  const long double floor = negative_gains ? -INFINITY : 0;
  std::vector<long double> cuts;
  for (long double b : breaks)
    if (b > floor + 1e-12L) cuts.push_back(b);  // a gain of 0 is where K >= 0 starts, no cut
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(),
                         [](long double a, long double b) {
                           return std::fabs(a - b) <= 1e-12L * (1 + std::fabs(a));
                         }),
             cuts.end());

  auto stable_at = [&](long double k) {
    CoeffList c{};
    uint8_t d = 0;
    closed_loop_polynomial(den_in, static_cast<uint8_t>(den_degree), num_in,
                           static_cast<uint8_t>(num_degree), static_cast<double>(k), c, d);
    return polynomial_stable(c, d, discrete);
  };
  // Points of the gain axis in order: the lower end, every cut, +∞; each open piece
  // between two of them is tested at an inner point.
  std::vector<long double> edges;
  edges.push_back(floor);
  edges.insert(edges.end(), cuts.begin(), cuts.end());
  edges.push_back(INFINITY);
  auto inner = [](long double lo, long double hi) -> long double {
    if (std::isinf(lo) && std::isinf(hi)) return 0;
    if (std::isinf(lo)) return hi - std::fmax(1, std::fabs(hi));
    if (std::isinf(hi)) return lo + std::fmax(1, std::fabs(lo));
    return (lo + hi) / 2;
  };
  bool open = false;  // an interval is being built
  GainInterval current;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const bool piece = stable_at(inner(edges[i], edges[i + 1]));
    if (piece && !open) {
      current = GainInterval{};
      current.lo = static_cast<double>(edges[i]);
      current.lo_unbounded = std::isinf(edges[i]);
      open = true;
    }
    // A cut joins two stable pieces only when the gain there is stable itself.
    const bool last = i + 2 == edges.size();
    const bool joins = !last && piece && stable_at(edges[i + 1]) &&
                       stable_at(inner(edges[i + 1], edges[i + 2]));
    if (open && piece && !joins) {
      current.hi = static_cast<double>(edges[i + 1]);
      current.hi_unbounded = std::isinf(edges[i + 1]);
      if (r.interval_count < kGainBreaks) r.interval[r.interval_count++] = current;
      open = false;
    }
  }
  // The gains where stability changes: the finite ends of the stable intervals that are
  // cuts (a lower end of 0 from K >= 0 alone is no change of stability).
  auto add_marginal = [&](double k) {
    for (int i = 0; i < r.marginal_count; ++i)
      if (r.marginal[i].k == k) return;
    if (r.marginal_count < kGainBreaks)
      r.marginal[r.marginal_count++] =
          classify(den_in, static_cast<uint8_t>(den_degree), num_in,
                   static_cast<uint8_t>(num_degree), n, k, discrete, sample_time);
  };
  auto is_cut = [&](double k) {
    for (long double c : cuts)
      if (static_cast<double>(c) == k) return true;
    return false;
  };
  for (int i = 0; i < r.interval_count; ++i) {
    const GainInterval& g = r.interval[i];
    if (!g.lo_unbounded && is_cut(g.lo)) add_marginal(g.lo);
    if (!g.hi_unbounded && is_cut(g.hi)) add_marginal(g.hi);
  }
  return r;
}
