#include "timeresp/expansion.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "numeric/roots.h"

ResponseExpansion response_expansion;

namespace {

// Coefficients smaller than this do not set the scale of "vanishing" at a real pole.
constexpr long double kCoeffScaleMin = 1e-10L;
// Relative size below which a derivative of the denominator counts as vanishing, and
// above which an earlier one makes the multiplicity ambiguous.
constexpr long double kMultiplicityRatio = 1e-4L;
// Stands for "multiplicity not found yet".
constexpr int kMultiplicityUnknown = 10;
// What real_pole_terms gives for a pole settled as repeated more than the displays hold.
constexpr int kTooRepeated = -1;
// Highest polynomial degree, and room for the derivatives taken at a real pole.
constexpr int kMaxDegree = 5;
constexpr int kDerivatives = 2 * kMultiplicityUnknown + 2;

// Residue N(p)/D'(p) of X at a simple pole p.
Complex simple_residue(const SystemRecord& sys, Complex p) {
  Complex P{1, 0}, DP{0, 0}, NP{0, 0}, term;
  for (int i = 0; i < sys.pole_count; ++i) {
    const double da = static_cast<double>((i + 1) * static_cast<long double>(sys.den[i + 1]));
    cx_scale(da, P, term);
    cx_add(DP, term, DP);
    cx_scale(sys.num[i], P, term);
    cx_add(NP, term, NP);
    cx_mul(P, p, P);
  }
  Complex r;
  cx_div(NP, DP, r);
  return r;
}

// Whether the first m coefficients at a real pole are numbers a screen can show.
bool terms_finite(const RealTerms& r, int m) {
  for (int f = 1; f <= m; ++f)
    if (!std::isfinite(r[f])) return false;
  return true;
}

// Whether the complex pole p is a simple root of the denominator: its slope there must
// not be small against its curvature. The residue formula and the displays hold only
// for simple complex poles, so a repeated pair is refused rather than shown as NaN.
bool complex_pole_is_simple(const SystemRecord& sys, Complex p) {
  Complex P{1, 0}, D1{0, 0}, D2{0, 0}, term;
  for (int i = 0; i < sys.pole_count; ++i) {
    cx_scale(static_cast<double>((i + 1) * static_cast<long double>(sys.den[i + 1])), P, term);
    cx_add(D1, term, D1);
    if (i + 2 <= sys.pole_count) {
      cx_scale(static_cast<double>((i + 2) * (i + 1) * static_cast<long double>(sys.den[i + 2])), P,
               term);
      cx_add(D2, term, D2);
    }
    cx_mul(P, p, P);
  }
  return cx_abs(D1) > kMultiplicityRatio * cx_abs(D2);
}

// Coefficients r[1..m] of 1/(x - p)^F at the real pole p of multiplicity m, from the
// Taylor coefficients of numerator and denominator at p. Returns m, kTooRepeated for a
// multiplicity above kMaxRealMultiplicity, or 0 when the multiplicity cannot be settled
// (ambiguous, or p is no pole of the denominator at all).
int real_pole_terms(const SystemRecord& sys, double p, RealTerms& r) {
  const int np = sys.pole_count;
  const int nz = sys.zero_count;
  for (int f = 1; f <= kMaxRealMultiplicity; ++f) r[f] = 0;

  int k0 = 0;
  while (k0 <= np && std::fabs(sys.den[k0]) < kCoeffScaleMin) ++k0;
  if (k0 > np) return 0;  // no denominator to speak of
  const long double eps = kCoeffScaleMin * std::fabs(static_cast<long double>(sys.den[k0]));

  // Working copies, one entry longer than the degree so that differentiating shifts in 0.
  long double DA[kMaxDegree + 2] = {};
  long double DB[kMaxDegree + 2] = {};
  for (int i = 0; i <= np; ++i) DA[i] = sys.den[i];
  for (int i = 0; i <= nz; ++i) DB[i] = sys.num[i];
  long double F[kDerivatives + 1] = {};
  long double Q[kDerivatives + 1] = {};
  long double rr[kMultiplicityUnknown + 1] = {};

  int m = kMultiplicityUnknown;
  for (int j = 0;; ++j) {
    // F[j] = a^(j)(p); DA becomes the next derivative and F[j+1] its value at p.
    long double P = 1, fj = 0, fj1 = 0;
    for (int i = 0; i <= np; ++i) {
      fj += P * DA[i];
      DA[i] = (i + 1) * DA[i + 1];
      fj1 += P * DA[i];
      P *= p;
    }
    F[j] = fj;
    F[j + 1] = fj1;

    if (m == kMultiplicityUnknown && (std::fabs(F[j]) > eps || std::fabs(F[j + 1]) > eps) &&
        std::fabs(kMultiplicityRatio * F[j + 1]) < std::fabs(F[j])) {
      // The j-th derivative is the first that does not vanish; an earlier one that is
      // not small against it means the pole was not found as a clean multiple root.
      for (int i = 1; i <= j; ++i)
        if (std::fabs(F[j - i]) > kMultiplicityRatio * std::fabs(F[j])) return 0;
      if (j == 0) return 0;
      if (j > kMaxRealMultiplicity) return kTooRepeated;
      m = j;
    }
    if (m == kMultiplicityUnknown && j >= np) return 0;

    Q[j] = (j == 0) ? F[0] : F[j] / factorial(j);

    if (j >= m) {
      // Taylor coefficient of order j - m of the numerator at p.
      long double Pn = 1, NB = 0;
      for (int i = 0; i <= nz; ++i) {
        NB += Pn * DB[i];
        DB[i] = (i + 1) * DB[i + 1];
        Pn *= p;
      }
      if (j > m) NB /= factorial(j - m);
      long double S = 0;
      for (int i = 1; i <= j - m; ++i) S += rr[2 * m - j + i] * Q[m + i];
      rr[2 * m - j] = (NB - S) / Q[m];
    }
    if (j + 1 == 2 * m) break;
  }
  for (int f = 1; f <= m; ++f) r[f] = static_cast<double>(rr[f]);
  return m;
}

}  // namespace

int16_t sample_of_time(double t, double T) {
  const long double v = std::roundl(static_cast<long double>(t) / T);
  if (std::isnan(v)) return 0;
  if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(v);
}

double factorial(int n) {
  long double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return static_cast<double>(f);
}

bool discrete_adjust(SystemRecord& sys) {
  const Complex origin{0, 0};
  for (int k = 1; k <= sys.zero_count; ++k) {
    if (!(sys.zeros[k] == origin)) continue;
    for (int i = k; i < sys.zero_count; ++i) sys.zeros[i] = sys.zeros[i + 1];
    sys.zeros[sys.zero_count] = origin;
    --sys.zero_count;
    for (int i = 0; i <= sys.zero_count; ++i) sys.num[i] = sys.num[i + 1];
    sys.num[sys.zero_count + 1] = 0;
    return true;
  }
  // No factor z to cancel: multiply the denominator by z instead, if there is room.
  if (sys.pole_count >= RootList::size()) return false;
  ++sys.pole_count;
  sys.poles[sys.pole_count] = origin;
  for (int i = sys.pole_count; i >= 1; --i) sys.den[i] = sys.den[i - 1];
  sys.den[0] = 0;
  roots_sort(sys.poles);
  return true;
}

bool discrete_adjust() { return discrete_adjust(work_system); }

void expansion_compute(SystemRecord& sys, ResponseExpansion& ex) {
  ex = ResponseExpansion{};
  ex.discrete = sys.discrete;
  ex.sample_time = sys.sample_time;
  if (sys.discrete && !discrete_adjust(sys)) {
    ex.expansion_failed = true;
    ex.failure = ExpansionFailure::unclear;
  }
  ex.poles = sys.poles;

  int i = 0;
  while (!ex.expansion_failed && i < sys.pole_count) {
    ++i;
    const Complex p = sys.poles[i];
    if (p.im == 0) {
      const int row = ex.complex_count + ex.group_count + 1;
      RealTerms r;
      const int m = real_pole_terms(sys, p.re, r);
      if (m <= 0) {
        ex.expansion_failed = true;
        ex.failure = m == kTooRepeated ? ExpansionFailure::too_repeated : ExpansionFailure::unclear;
        break;
      }
      if (!terms_finite(r, m)) {
        ex.expansion_failed = true;
        ex.failure = ExpansionFailure::overflow;
        break;
      }
      ex.group_count++;
      ex.real_poles[row] = p.re;
      ex.real_terms[row] = r;
      i += m - 1;  // the repeated copies follow each other in the sorted list
    } else {
      if (!complex_pole_is_simple(sys, p)) {
        ex.expansion_failed = true;
        ex.failure = ExpansionFailure::unclear;
        break;
      }
      const Complex r = simple_residue(sys, p);
      if (!std::isfinite(r.re) || !std::isfinite(r.im)) {
        ex.expansion_failed = true;
        ex.failure = ExpansionFailure::overflow;
        break;
      }
      ex.residues[i] = r;
      ex.complex_count++;
    }
  }
  ex.expansion_done = true;
}

void expansion_compute() { expansion_compute(work_system, response_expansion); }

double response_at_time(const ResponseExpansion& ex, double t) {
  const long double tt = t;
  long double x = 0;
  for (int i = 1; i < ex.complex_count; i += 2) {
    const Complex p = ex.poles[i];
    const Complex R = ex.residues[i];
    const long double st = p.re * tt;
    if (st < kMinExponent) continue;
    const long double wt = p.im * tt;
    x += 2 * (R.re * std::cos(wt) - R.im * std::sin(wt)) * std::exp(st);
  }
  // (F-1)! for F = 1..4, exact.
  static constexpr long double kFactorial[kMaxRealMultiplicity + 1] = {1, 1, 1, 2, 6};
  for (int row = ex.complex_count + 1; row <= ex.complex_count + ex.group_count; ++row) {
    const long double p = ex.real_poles[row];
    const RealTerms& r = ex.real_terms[row];
    const long double pt = p * tt;
    if (pt < kMinExponent) continue;
    // The pole at the origin (the step's) needs no exponential: e^0 is exactly 1.
    const long double e = pt == 0 ? 1.0L : std::exp(pt);
    long double tp = 1;  // t^(F-1)
    for (int f = 1; f <= kMaxRealMultiplicity; ++f) {
      if (f > 1) tp *= tt;
      // An absent term adds nothing, even where e is infinite (0·∞ would be NaN).
      if (r[f] != 0) x += r[f] * tp / kFactorial[f] * e;
    }
  }
  return static_cast<double>(x);
}

double response_at_time(double t) { return response_at_time(response_expansion, t); }

void discrete_prepare(ResponseExpansion& ex, double t_max) {
  ex.last_sample = sample_of_time(t_max, ex.sample_time);
  for (int i = 1; i <= ex.complex_count; ++i) {
    const double rho = cx_abs(ex.poles[i]);
    ex.negative[i] = false;
    ex.at_origin[i] = pole_at_origin(rho);
    ex.log_mag[i] = ex.at_origin[i] ? 0 : static_cast<double>(std::log(static_cast<long double>(rho)));
    ex.angle[i] = cx_arg(ex.poles[i]);
  }
  for (int i = ex.complex_count + 1; i <= ex.complex_count + ex.group_count; ++i) {
    const long double p = ex.real_poles[i];
    ex.negative[i] = p < 0;
    ex.at_origin[i] = pole_at_origin(static_cast<double>(std::fabs(p)));
    ex.log_mag[i] = ex.at_origin[i] ? 0 : static_cast<double>(std::log(std::fabs(p)));
    ex.angle[i] = 0;
  }
}

void discrete_prepare(double t_max) { discrete_prepare(response_expansion, t_max); }

bool pole_at_origin(double magnitude) { return magnitude < kOriginPoleRadius; }

SamplePowers sample_powers(const RealTerms& r, long double p) {
  return {(r[2] - 0.5L * r[3] / p + r[4] / (3 * p * p)) / p, (r[3] - r[4] / p) / (2 * p * p),
          r[4] / (6 * p * p * p)};
}

double response_at_sample(const ResponseExpansion& ex, int16_t k) {
  const long double kk = k;
  const bool odd = (k % 2) != 0;
  // p^k of row i, from its logarithm and sign.
  auto power = [&](int i) -> long double {
    if (ex.at_origin[i]) return 0;
    const long double v = std::exp(kk * ex.log_mag[i]);
    return (ex.negative[i] && odd) ? -v : v;
  };

  long double x = 0;
  for (int i = 1; i < ex.complex_count; i += 2) {
    if (kk * ex.log_mag[i] < kMinExponent) continue;
    const Complex R = ex.residues[i];
    const long double th = kk * ex.angle[i];
    x += 2 * (R.re * std::cos(th) - R.im * std::sin(th)) * power(i);
  }
  for (int i = ex.complex_count + 1; i <= ex.complex_count + ex.group_count; ++i) {
    const RealTerms& r = ex.real_terms[i];
    if (ex.at_origin[i]) {
      // A pole at z = 0 gives delayed unit pulses.
      for (int f = 1; f <= kMaxRealMultiplicity; ++f)
        if (k == f - 1) x += r[f];
      continue;
    }
    const long double g = (kk * ex.log_mag[i] < kMinExponent) ? 0 : power(i);
    // Absent terms add nothing, even where g is infinite (0·∞ would be NaN).
    if (r[1] != 0) x += r[1] * g;
    if (r[2] == 0 && r[3] == 0 && r[4] == 0) continue;
    const SamplePowers a = sample_powers(r, ex.real_poles[i]);
    x += (a.a1 * kk + a.a2 * kk * kk + a.a3 * kk * kk * kk) * g;
  }
  return static_cast<double>(x);
}

double response_at_sample(int16_t k) { return response_at_sample(response_expansion, k); }
