#include "rootlocus/locus_branches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "numeric/closed_loop_poly.h"

namespace {

// Grid: the first gain above 0 and the first pass's number of points per decade.
constexpr int kFirstPass = 120;
constexpr int kRefinePasses = 6;
// A step in which a root moves more than this part of the plot's size is halved.
constexpr double kStepShare = 0.02;
// Branches are followed out to this many times the size of the poles and zeros.
constexpr double kReach = 4;
// A leading coefficient this small against the terms it came from drops the degree.
constexpr double kLeadingZero = 1e-12;

struct Sample {
  double k = 0;
  RootList roots{};
  uint8_t found = 0;
  bool failed = false;
};

double modulus(Complex z) { return std::hypot(z.re, z.im); }

Sample sample_at(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m, double k) {
  Sample s;
  s.k = k;
  s.found = locus_roots_at(den, n, num, m, k, s.roots, s.failed);
  return s;
}

// The size of the plane worth showing: the poles, zeros and centroid, at least 1.
double plane_scale(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m) {
  double size = 0;
  for (const Sample& s : {sample_at(den, n, num, m, 0)})
    for (int i = 1; i <= s.found; ++i) size = std::fmax(size, modulus(s.roots[i]));
  RootList zeros{};
  uint8_t zc = 0;
  bool failed = false;
  if (m > 0) poly_roots(num, zeros, zc, failed);
  for (int i = 1; i <= zc; ++i) size = std::fmax(size, modulus(zeros[i]));
  return std::fmax(size, 1);
}

// The largest move of any root between two samples when each root of b is paired with
// the nearest free root of a (few roots: every pairing is tried).
double largest_move(const Sample& a, const Sample& b) {
  if (a.found != b.found) return INFINITY;
  std::array<int, kLocusBranches> p{};
  for (int i = 0; i < b.found; ++i) p[i] = i;
  double best = INFINITY;
  do {
    double worst = 0;
    for (int i = 0; i < b.found; ++i) {
      const Complex x = a.roots[i + 1], y = b.roots[p[i] + 1];
      worst = std::fmax(worst, std::hypot(x.re - y.re, x.im - y.im));
    }
    best = std::fmin(best, worst);
  } while (std::next_permutation(p.begin(), p.begin() + b.found));
  return best;
}

// The end of the grid: far enough for every branch that leaves for infinity to be well
// outside the interesting part, and for every branch that ends on a zero to be near it.
double gain_end(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m, double scale) {
  const double lead = std::fabs(num[m]) > 0 ? std::fabs(den[n] / num[m]) : 1;
  if (n > m) return std::fmax(lead * std::pow(kReach * scale, n - m), 1e-6);
  return 1e4 * std::fmax(lead, 1e-6) * std::pow(scale, std::max(0, n - m));
}

}  // namespace

uint8_t locus_roots_at(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m, double k,
                       RootList& roots, bool& failed) {
  // Beside a large K·num[0] the leading coefficient is only small: its roots are large,
  // not absent.
  CoeffList c{};
  uint8_t top = 0;
  closed_loop_polynomial(den, n, num, m, k, kLeadingZero, c, top);
  roots = RootList{};
  uint8_t found = 0;
  failed = false;
  if (top == 0) return 0;
  poly_roots(c, roots, found, failed);
  return found;
}

LocusBranches locus_branches(const CoeffList& den, uint8_t n, const CoeffList& num, uint8_t m,
                             int sign) {
  LocusBranches b;
  b.branch_count = static_cast<uint8_t>(std::min<int>(std::max(n, m), kLocusBranches));
  b.scale = plane_scale(den, n, num, m);
  const double end = gain_end(den, n, num, m, b.scale);
  b.gain_end = end;
  // First pass: 0, then logarithmic steps from end·1e-8 to end.
  std::vector<Sample> samples;
  samples.push_back(sample_at(den, n, num, m, 0));
  const double start = end * 1e-8;
  for (int i = 0; i < kFirstPass; ++i) {
    const double k = start * std::pow(end / start, static_cast<double>(i) / (kFirstPass - 1));
    samples.push_back(sample_at(den, n, num, m, sign * k));
  }
  // Refine where a root moves too far in one step (near breakaway points, say).
  const double limit = kStepShare * b.scale;
  for (int pass = 0; pass < kRefinePasses; ++pass) {
    std::vector<Sample> next;
    bool inserted = false;
    for (size_t i = 0; i < samples.size(); ++i) {
      next.push_back(samples[i]);
      if (i + 1 == samples.size()) break;
      const Sample& a = samples[i];
      const Sample& c = samples[i + 1];
      if (next.size() + (samples.size() - i) >= kLocusSamples) continue;
      if (a.found == c.found && largest_move(a, c) <= limit) continue;
      const double mid = a.k == 0 ? c.k / 2 : sign * std::sqrt(a.k * c.k);
      if (std::fabs(mid - a.k) <= 1e-12 * std::fabs(c.k)) continue;
      next.push_back(sample_at(den, n, num, m, mid));
      inserted = true;
    }
    samples.swap(next);
    if (!inserted) break;
  }
  // Follow the branches: each sample's roots go to the branches whose last roots are
  // nearest; roots that are missing (at infinity) leave the branches that were farthest.
  std::array<Complex, kLocusBranches> last{};
  std::array<bool, kLocusBranches> known{};
  for (const Sample& s : samples) {
    if (b.count >= kLocusSamples) break;
    if (s.failed) b.failed = true;
    const int i = b.count++;
    b.gain[i] = s.k;
    const int roots = std::min<int>(s.found, b.branch_count);
    std::array<int, kLocusBranches> p{};
    for (int j = 0; j < b.branch_count; ++j) p[j] = j;
    std::array<int, kLocusBranches> best_p = p;
    double best = INFINITY;
    do {
      double cost = 0;
      for (int r = 0; r < roots; ++r) {
        const int branch = p[r];
        const Complex z = s.roots[r + 1];
        cost += known[branch] ? std::hypot(z.re - last[branch].re, z.im - last[branch].im) : 0;
      }
      if (cost < best) {
        best = cost;
        best_p = p;
      }
    } while (std::next_permutation(p.begin(), p.begin() + b.branch_count));
    for (int r = 0; r < roots; ++r) {
      const int branch = best_p[r];
      b.root[i][branch] = s.roots[r + 1];
      b.present[i][branch] = true;
      last[branch] = s.roots[r + 1];
      known[branch] = true;
    }
  }
  return b;
}
