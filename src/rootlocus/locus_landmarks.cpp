#include "rootlocus/locus_landmarks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/long_poly.h"

namespace {

// A root of a landmark polynomial counts as real when its imaginary part is below this
// fraction of its size (plus one); a gain counts as real by the same rule.
constexpr long double kRealTolerance = 1e-7L;
// Distinct poles or zeros closer than this (relative) are one repeated root.
constexpr double kSameRoot = 1e-6;
// A closed-loop root within this of the boundary counts as on it (not stable).
constexpr double kBoundaryBand = 1e-9;
constexpr long double kDegreesPerRadian = 180.0L / M_PIl;

LongPoly long_of(const CoeffList& c, int degree) {
  LongPoly p;
  for (int k = 0; k <= degree; ++k) p.c[k] = c[k];
  return p;
}

bool is_real(LongComplex z) { return std::fabs(z.imag()) <= kRealTolerance * (1 + std::abs(z)); }

// K = −den(x)/num(x) at a point of the locus; false where num vanishes or K is not real.
bool gain_at(const LongPoly& den, const LongPoly& num, LongComplex x, long double& k) {
  const LongComplex n = num.at(x);
  if (std::abs(n) == 0) return false;
  const LongComplex g = -den.at(x) / n;
  if (std::fabs(g.imag()) > 1e-6L * (1 + std::fabs(g.real()))) return false;
  k = g.real();
  return std::isfinite(k);
}

bool wanted_gain(long double k, bool negative) { return k > 0 || (negative && k < 0); }

double normal_degrees(long double a) {
  while (a <= -180) a += 360;
  while (a > 180) a -= 360;
  return static_cast<double>(a);
}

void asymptotes(LocusLandmarks& l) {
  const int q = l.pole_count - l.zero_count;
  l.asymptote_count = static_cast<int8_t>(q);
  const int count = std::abs(q);
  if (count == 0) return;
  long double sum = 0;
  for (int i = 1; i <= l.pole_count; ++i) sum += l.poles[i].re;
  for (int i = 1; i <= l.zero_count; ++i) sum -= l.zeros[i].re;
  l.centroid = static_cast<double>(sum / q);
  // For K > 0 the angles (2i + 1)·180°/|n − m|: the odd multiples of 180° over the
  // count (branches leaving for n > m, arriving for m > n alike).
  for (int i = 0; i < count && i < 4; ++i)
    l.asymptote_degrees[i] = normal_degrees((2 * i + 1) * 180.0L / count);
}

// Where num'·den − num·den' = 0 on the locus: there K(x) = −den/num is stationary.
void break_points(LocusLandmarks& l, const LongPoly& den, const LongPoly& num) {
  const LongPoly f = num.derivative() * den - num * den.derivative();
  bool converged = true;
  const std::vector<LongComplex> roots = long_poly_roots(f, converged);
  if (!converged) l.failed = true;
  for (const LongComplex& r : roots) {
    if (!is_real(r) || l.break_count >= kLocusBreaks) continue;
    const long double x = r.real();
    long double k = 0;
    if (!gain_at(den, num, x, k) || !wanted_gain(k, l.negative)) continue;
    // Along the real axis K has a maximum where branches meet and leave the axis, a
    // minimum where they arrive (for K < 0 the other way round).
    const long double h = 1e-4L * (1 + std::fabs(x));
    long double k_left = 0, k_right = 0;
    const bool sides = gain_at(den, num, x - h, k_left) && gain_at(den, num, x + h, k_right);
    const bool maximum = sides && k_left < k && k_right < k;
    LocusBreak b;
    b.point = {static_cast<double>(x), 0};
    b.gain = static_cast<double>(k);
    b.breakaway = k > 0 ? maximum : !maximum;
    l.breaks[l.break_count++] = b;
  }
  // Rightmost first, as the branches meet them coming from the poles near the origin.
  for (int i = 1; i < l.break_count; ++i)
    for (int j = i; j > 0 && l.breaks[j].point.re > l.breaks[j - 1].point.re; --j)
      std::swap(l.breaks[j], l.breaks[j - 1]);
}

void add_crossing(LocusLandmarks& l, LongComplex point, long double k, double omega) {
  if (!wanted_gain(k, l.negative) || l.crossing_count >= kLocusCrossings) return;
  for (int i = 0; i < l.crossing_count; ++i)
    if (std::fabs(l.crossings[i].gain - static_cast<double>(k)) <= 1e-9 * (1 + std::fabs(k)) &&
        std::fabs(l.crossings[i].omega - omega) <= 1e-9 * (1 + omega))
      return;
  LocusCrossing c;
  c.point = {static_cast<double>(point.real()), static_cast<double>(std::fabs(point.imag()))};
  c.gain = static_cast<double>(k);
  c.omega = omega;
  l.crossings[l.crossing_count++] = c;
}

// s = jω: den(jω) + K·num(jω) = 0 needs Im(den·conj num) = 0, a polynomial in ω.
void axis_crossings(LocusLandmarks& l, const LongPoly& den, const LongPoly& num) {
  auto parts = [](const LongPoly& p, LongPoly& re, LongPoly& im) {
    static constexpr int kSign[4] = {1, 1, -1, -1};  // j^k = 1, j, −1, −j
    for (int k = 0; k < LongPoly::kSize; ++k) {
      if (k % 2 == 0) re.c[k] = kSign[k % 4] * p.c[k];
      else im.c[k] = kSign[k % 4] * p.c[k];
    }
  };
  LongPoly dr, di, nr, ni;
  parts(den, dr, di);
  parts(num, nr, ni);
  const LongPoly f = di * nr - dr * ni;
  bool converged = true;
  for (const LongComplex& r : long_poly_roots(f, converged)) {
    if (!is_real(r) || r.real() <= 1e-9L) continue;
    long double k = 0;
    const LongComplex s(0, r.real());
    if (gain_at(den, num, s, k)) add_crossing(l, s, k, static_cast<double>(r.real()));
  }
  if (!converged) l.failed = true;
  long double k0 = 0;
  if (gain_at(den, num, 0, k0)) add_crossing(l, 0, k0, 0);
}

// z = e^(jθ): Im(den·conj num) = sin θ · Q(cos θ) with Q a sum of Chebyshev polynomials
// of the second kind; the roots of Q in [−1, 1], and θ = 0 and π.
void circle_crossings(LocusLandmarks& l, const LongPoly& den, const LongPoly& num, int degree,
                      double t) {
  LongPoly q;
  std::vector<LongPoly> u(2 * LongPoly::kSize);
  u[0].c[0] = 1;
  u[1].c[1] = 2;
  LongPoly two_x;
  two_x.c[1] = 2;
  for (size_t p = 2; p < u.size(); ++p) u[p] = two_x * u[p - 1] - u[p - 2];
  for (int a = 0; a <= degree; ++a)
    for (int b = 0; b <= degree; ++b) {
      const int p = a - b;
      const long double w = den.c[a] * num.c[b];
      if (p > 0) q = q + LongPoly{[&] { LongPoly s; s.c[0] = w; return s; }()} * u[p - 1];
      if (p < 0) q = q - LongPoly{[&] { LongPoly s; s.c[0] = w; return s; }()} * u[-p - 1];
    }
  bool converged = true;
  for (const LongComplex& r : long_poly_roots(q, converged)) {
    if (!is_real(r) || std::fabs(r.real()) > 1 + 1e-12L) continue;
    const long double theta = std::acos(std::clamp(r.real(), -1.0L, 1.0L));
    long double k = 0;
    const LongComplex z = std::polar(1.0L, theta);
    if (gain_at(den, num, z, k)) add_crossing(l, z, k, static_cast<double>(theta / t));
  }
  if (!converged) l.failed = true;
  long double k = 0;
  if (gain_at(den, num, 1, k)) add_crossing(l, 1, k, 0);
  if (gain_at(den, num, -1, k)) add_crossing(l, -1, k, M_PI / t);
}

// The direction of the branch at a complex pole (departure) or zero (arrival) of
// multiplicity r: the angle condition shared among the r branches.
void angles(LocusLandmarks& l) {
  auto arg_deg = [](Complex a, Complex b) {
    return std::atan2(static_cast<long double>(a.im) - b.im, static_cast<long double>(a.re) - b.re) *
           kDegreesPerRadian;
  };
  auto same = [](Complex a, Complex b) {
    return std::hypot(a.re - b.re, a.im - b.im) <= kSameRoot * (1 + std::hypot(a.re, a.im));
  };
  for (int pass = 0; pass < 2; ++pass) {
    const bool at_pole = pass == 0;
    const RootList& own = at_pole ? l.poles : l.zeros;
    const RootList& other = at_pole ? l.zeros : l.poles;
    const int own_n = at_pole ? l.pole_count : l.zero_count;
    const int other_n = at_pole ? l.zero_count : l.pole_count;
    for (int i = 1; i <= own_n; ++i) {
      const Complex p = own[i];
      if (p.im <= 0 || l.angle_count >= kLocusAngles) continue;
      bool seen = false;
      for (int j = 1; j < i; ++j) seen = seen || same(own[j], p);
      if (seen) continue;
      int r = 0;
      long double sum_own = 0, sum_other = 0;
      for (int j = 1; j <= own_n; ++j) {
        if (same(own[j], p)) ++r;
        else sum_own += arg_deg(p, own[j]);
      }
      for (int j = 1; j <= other_n; ++j) sum_other += arg_deg(p, other[j]);
      // Pole: r·φ = 180° + Σ∠(p − zeros) − Σ∠(p − other poles); zero: r·ψ = 180° −
      // Σ∠(z − other zeros) + Σ∠(z − poles). For K < 0 the 180° becomes 0°.
      const long double base = 180;
      const long double total = at_pole ? base + sum_other - sum_own : base - sum_own + sum_other;
      LocusAngle a;
      a.root = p;
      a.degrees = normal_degrees(total / r);
      a.departure = at_pole;
      l.angles[l.angle_count++] = a;
    }
  }
}

void stable_ranges(LocusLandmarks& l, const CoeffList& den, uint8_t n, const CoeffList& num,
                   uint8_t m, bool discrete) {
  std::vector<double> cuts;
  for (int i = 0; i < l.crossing_count; ++i) cuts.push_back(l.crossings[i].gain);
  if (n == m && num[m] != 0) cuts.push_back(-den[n] / num[m]);  // the degree drops there
  cuts.push_back(0);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  std::vector<double> edges;
  edges.push_back(l.negative ? -INFINITY : 0);
  for (double c : cuts)
    if (c > edges.front()) edges.push_back(c);
  edges.push_back(INFINITY);
  auto inner = [](double lo, double hi) {
    if (std::isinf(lo) && std::isinf(hi)) return 0.0;
    if (std::isinf(lo)) return hi - std::fmax(1, std::fabs(hi));
    if (std::isinf(hi)) return lo + std::fmax(1, std::fabs(lo));
    return (lo + hi) / 2;
  };
  // Neighbouring stable pieces are one range when the gain between them is stable too.
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    if (!locus_stable_at(den, n, num, m, inner(edges[i], edges[i + 1]), discrete)) continue;
    LocusGainRange* last = l.stable_count ? &l.stable[l.stable_count - 1] : nullptr;
    if (last && last->hi == edges[i] && locus_stable_at(den, n, num, m, edges[i], discrete)) {
      last->hi = edges[i + 1];
    } else if (l.stable_count < kLocusStableRanges) {
      l.stable[l.stable_count++] = {edges[i], edges[i + 1], false};
    }
  }
  for (int i = 0; i < l.stable_count; ++i) l.stable[i].hi_unbounded = std::isinf(l.stable[i].hi);
}

}  // namespace

bool locus_stable_at(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m, double k,
                     bool discrete) {
  CoeffList c{};
  const int d = std::max(n, m);
  for (int i = 0; i <= d; ++i) c[i] = den[i] + k * num[i];
  RootList roots{};
  uint8_t found = 0;
  bool failed = false;
  poly_roots(c, roots, found, failed);
  for (int i = 1; i <= found; ++i) {
    const double margin = discrete ? 1 - std::hypot(roots[i].re, roots[i].im) : -roots[i].re;
    if (margin <= kBoundaryBand * (1 + std::hypot(roots[i].re, roots[i].im))) return false;
  }
  return true;
}

LocusLandmarks locus_landmarks(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m,
                               const RootList& poles, const RootList& zeros, bool discrete,
                               double sample_time, bool negative) {
  LocusLandmarks l;
  l.negative = negative;
  l.poles = poles;
  l.zeros = zeros;
  l.pole_count = n;
  l.zero_count = m;
  const LongPoly d = long_of(den, n), nu = long_of(num, m);
  // With a zero numerator den + K·num is den for every K: the poles never move, so there
  // are no branches to have asymptotes, break points, crossings or angles.
  if (std::all_of(num.begin(), num.begin() + m + 1, [](double c) { return c == 0; })) {
    stable_ranges(l, den, n, num, m, discrete);
    return l;
  }
  asymptotes(l);
  break_points(l, d, nu);
  if (discrete)
    circle_crossings(l, d, nu, std::max(n, m), sample_time);
  else
    axis_crossings(l, d, nu);
  angles(l);
  stable_ranges(l, den, n, num, m, discrete);
  return l;
}
