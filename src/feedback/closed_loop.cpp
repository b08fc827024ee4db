#include "feedback/closed_loop.h"

#include <cmath>

namespace {

using Real = long double;

// A factor 1 - r smaller than this is a root at 1: it is left out of the static gain.
constexpr double kUnitRootDistance = 1e-8;
// Coefficients below this do not count when the lowest one of a numerator is taken.
constexpr double kCoeffZero = 1e-35;

// The first coefficient from the constant term upward that counts; 0 when none does.
double lowest_coefficient(const CoeffList& c) {
  for (double x : c)
    if (std::fabs(x) >= kCoeffZero) return x;
  return 0;
}

}  // namespace

RootsMoved roots_selected(std::string_view text, const RootList& roots, uint8_t count) {
  RootsMoved moved{};
  for (char c : text) {
    const int i = c - '0';
    if (i >= 1 && i <= RootsMoved::size() && i <= count) moved[i] = true;
  }
  for (int i = 1; i <= RootsMoved::size() && i <= count; ++i) {
    if (!moved[i] || roots[i].im == 0) continue;
    const int partner = i % 2 == 1 ? i + 1 : i - 1;
    if (partner <= count) moved[partner] = true;
  }
  return moved;
}

double moved_static_factor(const RootList& roots, uint8_t count, const RootsMoved& moved) {
  Complex product{1, 0};
  for (int i = 1; i <= RootsMoved::size() && i <= count; ++i) {
    if (!moved[i]) continue;
    Complex factor;
    cx_sub(Complex{1, 0}, roots[i], factor);
    if (cx_abs(factor) > kUnitRootDistance) cx_mul(product, factor, product);
  }
  return product.re;
}

int loop_zero_count(const SystemRecord& plant, const LoopSettings& loop) {
  int n = 0;
  for (int i = 1; i <= plant.zero_count; ++i)
    if (i > RootsMoved::size() || !loop.zeros_moved[i]) ++n;
  for (int i = 1; i <= plant.pole_count && i <= RootsMoved::size(); ++i)
    if (loop.poles_moved[i]) ++n;
  return n;
}

ClosedLoop closed_loop_compute(const SystemRecord& plant, const LoopSettings& loop, bool bode_form) {
  ClosedLoop result;
  const int n = loop_zero_count(plant, loop);
  if (n > kMaxLoopZeros) {
    result.outcome = LoopOutcome::too_many_zeros;
    return result;
  }
  SystemRecord& s = result.system;
  s = plant;

  // The loop gain Kc·Kfb times G: the closed-loop poles are the roots of den + k·num.
  const Real k = Real(loop.controller_gain) * loop.feedback_gain;
  for (size_t j = 0; j < s.den.size(); ++j)
    s.den[j] = static_cast<double>(Real(plant.den[j]) + k * plant.num[j]);
  bool failed = false;
  pole_zero_convert(s.poles, s.zeros, s.pole_count, s.zero_count, s.den, s.num, s.root_locus_gain,
                    s.bode_gain, failed);
  if (failed) {
    result.outcome = LoopOutcome::roots_failed;
    return result;
  }

  // Zeros: the plant zeros left in the forward path, then the poles moved out of it
  // (a pole of the feedback path is a zero of the closed loop).
  RootList zeros{};
  int z = 0;
  for (int i = 1; i <= plant.zero_count; ++i)
    if (i > RootsMoved::size() || !loop.zeros_moved[i]) zeros[++z] = plant.zeros[i];
  for (int i = 1; i <= plant.pole_count && i <= RootsMoved::size(); ++i)
    if (loop.poles_moved[i]) zeros[++z] = plant.poles[i];
  roots_sort(zeros);
  CoeffList monic{};
  poly_from_roots(zeros, static_cast<uint8_t>(n), monic);

  // The forward path carries Kc and the plant gain divided by Kh.
  const Real f = Real(loop.controller_gain) / loop.feedback_block_gain;
  const Real b_old = lowest_coefficient(s.num);
  const Real inv = 1 / Real(lowest_coefficient(monic));  // monic: never 0
  if (b_old == 0) {
    // A plant without gain closes to the zero system.
    s.num = CoeffList{};
    s.bode_gain = 0;
    s.root_locus_gain = 0;
  } else if (bode_form) {
    s.bode_gain = static_cast<double>(s.bode_gain * f);
    for (size_t j = 0; j < s.num.size(); ++j)
      s.num[j] = static_cast<double>(inv * b_old * f * monic[j]);
    s.root_locus_gain = s.num[n];
  } else {
    s.root_locus_gain = static_cast<double>(s.root_locus_gain * f);
    for (size_t j = 0; j < s.num.size(); ++j)
      s.num[j] = static_cast<double>(Real(s.root_locus_gain) * monic[j]);
    s.bode_gain = static_cast<double>(Real(s.root_locus_gain) * s.bode_gain / (inv * b_old));
  }
  s.zeros = zeros;
  s.zero_count = static_cast<uint8_t>(n);
  return result;
}
