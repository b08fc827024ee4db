#include "numeric/root_polish.h"

#include <utility>
#include <cmath>

namespace root_polish {

namespace {

using Real = long double;

// Unit roundoff of the doubles the coefficients and roots are stored in.
constexpr Real kStoredRoundoff = 0x1p-53L;
// How many roundoffs a Taylor coefficient may keep at a root, against the size of its
// terms. Rounding x and the coefficients each account for a few; the margin also lets a
// multiple root whose coefficients came through a chain of calculations pass, while two
// distinct roots as close as the finder's 0.1 % merging distance leave a residual some
// 1e5 times larger.
constexpr Real kRootResidual = 1e4L;
// Newton's method on the refined derivative: at most this many steps, ending once a step
// is below this fraction of the root's size.
constexpr int kMaxNewtonSteps = 12;
constexpr Real kNewtonStepDone = 1e-19L;

// Taylor coefficients t[k] = p^(k)(x)/k!, k = 0..upto, by repeated synthetic division,
// and (where size is given) the sizes size[k] of the terms (i+1)·C(i,k)·|c_i|·|x|^(i-k)
// that make them up; the weight i+1 covers the rounding of x besides that of the
// coefficients.
void taylor(const Poly& p, LComplex x, int upto, LComplex* t, Real* size) {
  LComplex a[kMaxDegree + 1];
  Real s[kMaxDegree + 1];
  const Real ax = modulus(x);
  const bool real = x.im == 0;
  for (int i = 0; i <= p.n; ++i) {
    a[i] = {p.c[i], 0};
    s[i] = (i + 1) * std::fabs(p.c[i]);
  }
  for (int k = 0; k <= upto && k <= p.n; ++k) {
    for (int i = p.n - 1; i >= k; --i) {
      if (real) {
        a[i].re += a[i + 1].re * x.re;
      } else {
        a[i] = a[i] + a[i + 1] * x;
      }
      if (size) s[i] += s[i + 1] * ax;
    }
    t[k] = a[k];
    if (size) size[k] = s[k];
  }
  for (int k = p.n + 1; k <= upto; ++k) {
    t[k] = {0, 0};
    if (size) size[k] = 0;
  }
}

}  // namespace

bool is_root(const Poly& p, LComplex x, int m) {
  LComplex t[kMaxDegree + 1];
  Real size[kMaxDegree + 1];
  taylor(p, x, m - 1, t, size);
  for (int k = 0; k < m; ++k)
    if (!(modulus(t[k]) <= kRootResidual * kStoredRoundoff * size[k])) return false;
  return true;
}

LComplex refine(const Poly& p, LComplex x, int m) {
  LComplex best = x;
  Real best_value = INFINITY;
  LComplex t[kMaxDegree + 1];
  for (int step = 0; step <= kMaxNewtonSteps; ++step) {
    taylor(p, x, m, t, nullptr);
    const Real value = modulus(t[m - 1]);
    if (!(value < best_value)) break;  // no longer improving: rounding has the last word
    best = x;
    best_value = value;
    const LComplex slope{m * t[m].re, m * t[m].im};
    if (value == 0 || modulus(slope) == 0 || step == kMaxNewtonSteps) break;
    const LComplex dx = t[m - 1] / slope;
    x = {x.re - dx.re, x.im - dx.im};
    if (modulus(dx) <= kNewtonStepDone * modulus(x)) {
      best = x;
      break;
    }
  }
  return best;
}

namespace {

Complex stored(LComplex x) { return {static_cast<double>(x.re), static_cast<double>(x.im)}; }
LComplex widened(Complex z) { return {z.re, z.im}; }

// Roots this close may be one repeated root that the finder's iteration, which stops at
// a fixed value of the polynomial, left as a cluster: an m-fold root is only found to
// about the m-th root of that value. Whether they are is then decided by the polynomial
// itself, so the reach can be wide without merging distinct roots.
constexpr Real kClusterReach = 0.01L;

bool near(Complex a, Complex b) {
  const Real size = (modulus(widened(a)) + modulus(widened(b))) / 2;
  const LComplex d{Real(a.re) - b.re, Real(a.im) - b.im};
  return modulus(d) <= kClusterReach * (size + 1);
}

// ids[0..len-1]: real roots in ascending order, each near the next. Windows of them that
// make one repeated root of p become one, largest first; the others are refined alone.
void settle_real_chain(const Poly& p, Complex* r, int* ids, int len) {
  while (len > 0) {
    bool joined = false;
    for (int size = len; size >= 2 && !joined; --size) {
      for (int start = 0; start + size <= len && !joined; ++start) {
        Real mean = 0;
        for (int k = start; k < start + size; ++k) mean += r[ids[k]].re;
        const Complex x = stored(refine(p, LComplex{mean / size, 0}, size));
        if (!is_root(p, widened(x), size)) continue;
        for (int k = start; k < start + size; ++k) r[ids[k]] = x;
        for (int k = start; k + size < len; ++k) ids[k] = ids[k + size];
        len -= size;
        joined = true;
      }
    }
    if (joined) continue;
    r[ids[0]] = stored(refine(p, widened(r[ids[0]]), 1));
    for (int k = 0; k + 1 < len; ++k) ids[k] = ids[k + 1];
    --len;
  }
}

void settle_real(const Poly& p, Complex* r, int n) {
  int ids[kMaxDegree], count = 0;
  for (int i = 0; i < n; ++i)
    if (r[i].im == 0.0) ids[count++] = i;
  for (int i = 1; i < count; ++i)  // ascending by value
    for (int j = i; j > 0 && r[ids[j]].re < r[ids[j - 1]].re; --j) std::swap(ids[j], ids[j - 1]);
  for (int start = 0; start < count;) {
    int end = start + 1;
    while (end < count && near(r[ids[end - 1]], r[ids[end]])) ++end;
    settle_real_chain(p, r, ids + start, end - start);
    start = end;
  }
}

struct Pair {
  int upper, lower;  // entries with positive and negative imaginary part
};

void set_pair(Complex* r, Pair q, Complex x) {
  r[q.upper] = x;
  r[q.lower] = {x.re, -x.im};
}

void settle_complex(const Poly& p, Complex* r, int n) {
  Pair pairs[kMaxDegree];
  int count = 0;
  for (int i = 0; i + 1 < n; ++i) {
    if (r[i].im == 0.0) continue;
    pairs[count++] = r[i].im > 0 ? Pair{i, i + 1} : Pair{i + 1, i};
    ++i;
  }
  bool done[kMaxDegree] = {};
  for (int a = 0; a < count; ++a) {
    if (done[a]) continue;
    done[a] = true;
    bool joined = false;
    const Complex u = r[pairs[a].upper];
    for (int b = a + 1; b < count; ++b) {
      const Complex v = r[pairs[b].upper];
      if (done[b] || !near(u, v)) continue;
      // A repeated pair, if the polynomial has one there.
      const LComplex mid{(Real(u.re) + v.re) / 2, (Real(u.im) + v.im) / 2};
      const Complex x = stored(refine(p, mid, 2));
      if (is_root(p, widened(x), 2)) {
        set_pair(r, pairs[a], x);
        set_pair(r, pairs[b], x);
        done[b] = joined = true;
      }
      break;
    }
    if (!joined) set_pair(r, pairs[a], stored(refine(p, widened(u), 1)));
  }
}

// Every distinct value satisfies p with the multiplicity it has in the list.
bool all_satisfy(const Poly& p, const Complex* r, int n) {
  for (int i = 0; i < n; ++i) {
    int m = 0;
    bool first = true;
    for (int j = 0; j < n; ++j) {
      if (!(r[j] == r[i])) continue;
      if (j < i) first = false;
      ++m;
    }
    if (first && !is_root(p, widened(r[i]), m)) return false;
  }
  return true;
}

}  // namespace

bool roots_complete(const Poly& p, const Complex* roots, int n) {
  if (n != p.n || n == 0) return n == p.n;
  // prod: ∏(x - r); size: ∏(x + |r|), the largest each coefficient's terms can be.
  LComplex prod[kMaxDegree + 1] = {{1, 0}};
  Real size[kMaxDegree + 1] = {1};
  for (int i = 0; i < n; ++i) {
    const LComplex r{roots[i].re, roots[i].im};
    const Real ar = modulus(r);
    for (int j = i + 1; j >= 0; --j) {
      const LComplex lower = j > 0 ? prod[j - 1] : LComplex{0, 0};
      prod[j] = lower - r * prod[j];
      size[j] = (j > 0 ? size[j - 1] : 0) + ar * size[j];
    }
  }
  for (int k = 0; k < n; ++k) {
    const Real c = p.c[k] / p.c[n];
    const Real allowed = kRootResidual * kStoredRoundoff * (size[k] + std::fabs(c));
    if (!(std::fabs(prod[k].re - c) <= allowed && std::fabs(prod[k].im) <= allowed)) return false;
  }
  return true;
}

bool settle(const Poly& p, Complex* r, int n) {
  settle_real(p, r, n);
  settle_complex(p, r, n);
  return all_satisfy(p, r, n) && roots_complete(p, r, n);
}

}  // namespace root_polish
