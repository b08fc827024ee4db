#include "numeric/tf_eval.h"

#include <algorithm>
#include <cmath>

namespace {

using Real = long double;

// Exactly at a pole the divisor is 0; this stands in for it, so the value comes out very
// large (some 600 dB) instead of infinite and tables and plots stay finite.
constexpr Complex kPoleStandIn{1e-30, 0.0};
// The smallest modulus the amplitude is taken of: a value exactly at a zero is -600 dB.
constexpr Real kSmallestMagnitude = 1e-30L;

void divide_or_pole(Complex a, Complex b, Complex& r) {
  cx_div(a, b.re == 0.0 && b.im == 0.0 ? kPoleStandIn : b, r);
}

int first_nonzero(const CoeffList& c) {
  int i = 0;
  while (i <= 5 && c[i] == 0.0) ++i;
  return i;
}

}  // namespace

double gain_db(double mag) {
  return static_cast<double>(kDbPerLn * std::log(std::max(Real(mag), kSmallestMagnitude)));
}

bool tf_value_poly(const CoeffList& den, const CoeffList& num, Complex s, Complex& G) {
  if (first_nonzero(num) > 5 || first_nonzero(den) > 5) return false;
  Complex power{1.0, 0.0};
  Complex ns{num[0], 0.0};
  Complex ds{den[0], 0.0};
  // A zero coefficient adds a zero term, which changes a sum only when the sum is -0 (the
  // imaginary parts start at +0 and so never are); such terms, and the powers above the
  // last non-zero coefficient, are not formed.
  const auto minus_zero = [](double x) { return x == 0.0 && std::signbit(x); };
  int top = 5;
  while (top > 0 && num[top] == 0.0 && den[top] == 0.0) --top;
  for (int k = 1; k <= top; ++k) {
    Complex term;
    cx_mul(power, s, power);
    if (num[k] != 0.0 || minus_zero(ns.re)) {
      cx_scale(num[k], power, term);
      cx_add(ns, term, ns);
    }
    if (den[k] != 0.0 || minus_zero(ds.re)) {
      cx_scale(den[k], power, term);
      cx_add(ds, term, ds);
    }
  }
  divide_or_pole(ns, ds, G);
  return true;
}

void tf_eval_poly(const CoeffList& den, const CoeffList& num, Complex s, Complex& G, double& mag,
                  double& phase, double& low_ratio, int16_t& type, bool& degenerate) {
  const int i = first_nonzero(num);
  const int j = first_nonzero(den);
  degenerate = !tf_value_poly(den, num, s, G);
  if (!degenerate) low_ratio = static_cast<double>(Real(num[i]) / den[j]);
  type = static_cast<int16_t>(j - i);
  if (degenerate) {
    mag = 1.0;
    return;
  }
  phase = cx_phase(G);
  mag = cx_abs(G);
}

void tf_eval_pz(const RootList& poles, const RootList& zeros, int16_t np, int16_t nz, double K,
                Complex s, Complex& G) {
  G = {1.0, 0.0};
  Complex factor;
  for (int k = std::min<int>(nz, RootList::size()); k >= 1; --k) {
    cx_sub(s, zeros[k], factor);
    cx_mul(factor, G, G);
  }
  for (int k = std::min<int>(np, RootList::size()); k >= 1; --k) {
    cx_sub(s, poles[k], factor);
    divide_or_pole(G, factor, G);
  }
  cx_scale(K, G, G);
}

void tf_value_unit_circle(const RootList& poles, const RootList& zeros, uint8_t np, uint8_t nz,
                          double K, double w, double T, Complex& G) {
  const Real kappa = std::cos(Real(w) * T);
  const Complex z{static_cast<double>(kappa), static_cast<double>(std::sqrt(1 - kappa * kappa))};
  tf_eval_pz(poles, zeros, np, nz, K, z, G);
}

void tf_eval_unit_circle(const RootList& poles, const RootList& zeros, uint8_t np, uint8_t nz,
                         double K, double w, double T, Complex& G, double& mag, double& phase) {
  tf_value_unit_circle(poles, zeros, np, nz, K, w, T, G);
  mag = cx_abs(G);
  phase = cx_phase(G);
}

FreqEvalResult freq_eval(const FreqSystem& s, double w) {
  FreqEvalResult r{};
  if (s.discrete) {
    tf_eval_unit_circle(s.poles, s.zeros, s.pole_count, s.zero_count, s.gain, w, s.sample_time,
                        r.G, r.mag, r.phase);
    r.degenerate = false;
  } else {
    tf_eval_poly(s.den, s.num, Complex{0.0, w}, r.G, r.mag, r.phase, r.low_ratio, r.type,
                 r.degenerate);
  }
  return r;
}
