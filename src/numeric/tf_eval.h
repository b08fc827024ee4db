#pragma once
#include <cstdint>

#include "numeric/complex.h"
#include "numeric/roots.h"

// Amplitude in decibels is kDbPerLn·ln|G|; the program has always used these four
// decimals rather than 20/ln 10, and the plots and read-outs must agree with each other.
constexpr long double kDbPerLn = 8.6859L;
// Amplitude in dB of a modulus; a modulus of exactly 0 (a zero on the frequency axis)
// counts as 1e-30, so the result stays finite (-600 dB).
double gain_db(double mag);

// G = num(s)/den(s). type := (index of the lowest non-zero den coefficient) - (the same
// for num); low_ratio := the ratio of those two coefficients. degenerate: num or den has
// no non-zero coefficient; then mag := 1 and G and phase are left as they were.
void tf_eval_poly(const CoeffList& den, const CoeffList& num, Complex s, Complex& G, double& mag,
                  double& phase, double& low_ratio, int16_t& type, bool& degenerate);

// G = K·∏(s - zeros[k]) / ∏(s - poles[k]).
void tf_eval_pz(const RootList& poles, const RootList& zeros, int16_t np, int16_t nz, double K,
                Complex s, Complex& G);

// G at z = cos(wT) + j·sqrt(1 - cos²(wT)), on the upper half of the unit circle (for wT
// between π and 2π that is the conjugate of e^(jwT)).
void tf_eval_unit_circle(const RootList& poles, const RootList& zeros, uint8_t np, uint8_t nz,
                         double K, double w, double T, Complex& G, double& mag, double& phase);

// What the frequency searches evaluate: a continuous system by its polynomials on the
// imaginary axis, a discrete one by its roots and gain on the unit circle.
struct FreqSystem {
  bool discrete = false;
  CoeffList den{}, num{};
  RootList poles{}, zeros{};
  uint8_t pole_count = 0, zero_count = 0;
  double gain = 1.0;         // K of the pole-zero form
  double sample_time = 0.0;  // seconds, for a discrete system
};

// One evaluation by a search: the value, modulus and phase at one frequency.
struct FreqEvalResult {
  Complex G;
  double mag;
  double phase;
  double low_ratio;
  int16_t type;
  bool degenerate;
};

// What a search found: the frequency w, the phase there, whether it succeeded, whether
// the system was degenerate, and the last evaluation made (at the last frequency tried),
// which the frequency screens read.
struct FreqSearchResult {
  double w = 0.0;
  double phase = 0.0;
  bool ok = false;
  bool degenerate = false;
  FreqEvalResult last{};
};

// Secant searches over ln w on sys, started from the two positive frequencies w0, w1.
// freq_for_gain: the w where the amplitude is target_db; phase is the phase at the last
// frequency evaluated.
FreqSearchResult freq_for_gain(const FreqSystem& sys, double target_db, double w1, double w0);
// freq_for_phase: the w where the phase (as cx_phase gives it) is target_phase; the
// search gives up above 15·w_ref.
FreqSearchResult freq_for_phase(const FreqSystem& sys, double target_phase, double w1, double w0,
                                double w_ref);
