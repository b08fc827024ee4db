#pragma once
#include <cstdint>
#include <string_view>

#include "numeric/one_based_array.h"
#include "numeric/roots.h"
#include "system/system_record.h"

// The closed loop of the feedback screen as a computation: a plant in a loop with a
// controller gain in the forward path, a feedback gain, and a feedback dynamics block
// that holds the plant poles and zeros the user moved out of the forward path.

// Which of plant roots 1..4 sit in the feedback dynamics block.
using RootsMoved = OneBasedArray<bool, 4>;

struct LoopSettings {
  double controller_gain = 1.0;      // the small forward block
  double feedback_gain = 1.0;        // the small feedback block
  double feedback_block_gain = 1.0;  // Kh, the static gain of the feedback dynamics block
  RootsMoved poles_moved{};
  RootsMoved zeros_moved{};
};

// A closed loop has at most this many zeros: the unmoved plant zeros and the moved
// plant poles together must fit a system of the program's order.
constexpr int kMaxLoopZeros = 4;

// The roots a selection text names: every digit 1..4 flags that root when the list has
// it; a flagged complex root brings its conjugate partner (stored beside it, pairs
// first). Every other character is ignored.
RootsMoved roots_selected(std::string_view text, const RootList& roots, uint8_t count);

// The real part of the product of (1 - r) over the flagged roots, leaving out roots
// within 1e-8 of 1 (an integrator of a discrete system has no static gain to keep):
// the static gain of the moved roots' factors of a discrete system.
double moved_static_factor(const RootList& roots, uint8_t count, const RootsMoved& moved);

// How many zeros the closed loop gets: the unmoved plant zeros and the moved poles.
int loop_zero_count(const SystemRecord& plant, const LoopSettings& loop);

enum class LoopOutcome {
  closed,          // system holds the closed loop
  roots_failed,    // the characteristic polynomial's roots could not be found
  too_many_zeros,  // more than kMaxLoopZeros zeros: the loop does not fit a system
};

struct ClosedLoop {
  LoopOutcome outcome = LoopOutcome::closed;
  // The plant's record with the closed loop's poles, zeros, polynomials and gains
  // (den monic); name, kind and sampling time stay the plant's. Only for closed.
  SystemRecord system;
};

// Closes the loop: the characteristic polynomial den + Kc·Kfb·num, its roots as the
// poles, and the numerator of the unmoved zeros and the moved poles scaled by Kc / Kh,
// keeping the root-locus gain (bode_form false) or the static gain (bode_form true) of
// the plant's numerator. feedback_block_gain must not be 0.
ClosedLoop closed_loop_compute(const SystemRecord& plant, const LoopSettings& loop, bool bode_form);
