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

// G alone, for callers that take its modulus and phase themselves: G = num(s)/den(s),
// or false (G unchanged) when num or den has no non-zero coefficient; and G on the
// unit circle as tf_eval_unit_circle evaluates it.
bool tf_value_poly(const CoeffList& den, const CoeffList& num, Complex s, Complex& G);
void tf_value_unit_circle(const RootList& poles, const RootList& zeros, uint8_t np, uint8_t nz,
                          double K, double w, double T, Complex& G);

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

// G of sys at the frequency w, as the searches evaluate it: on the imaginary axis by the
// polynomials (continuous) or on the unit circle by the roots (discrete).
FreqEvalResult freq_eval(const FreqSystem& sys, double w);

// What a search found.
enum class FreqSearchStatus {
  found,       // w is a frequency where the curve crosses (or touches) the target
  not_found,   // no such frequency in the band, or the start frequencies give no search
  degenerate,  // the numerator or denominator has no non-zero coefficient
};

// The frequency w (found only), the phase there, and the evaluation there, which the
// frequency screens read.
struct FreqSearchResult {
  FreqSearchStatus status = FreqSearchStatus::not_found;
  double w = 0.0;
  double phase = 0.0;
  FreqEvalResult last{};
  bool found() const { return status == FreqSearchStatus::found; }
};

// The band the searches look in: (0, 10000] rad/s for a continuous system, from which
// no frequency below 0.001 is reported; (0, π/T] for a discrete one, beyond which
// G(e^{jwT}) only repeats itself.
double freq_band_top(const FreqSystem& sys);
double freq_band_bottom(const FreqSystem& sys);

// The searches, started from the two positive, different frequencies w0 and w1 (the
// same frequency twice gives no search). A frequency is reported only where the curve
// crosses the target (changes sides, or touches it inside the band; at the top of a
// discrete band, π/T, it may also end on it), never where it only tends to the target.
// freq_for_gain: the w where the amplitude is target_db; of several, the one with the
// smallest phase margin (phase + 180°), which decides the stability of the loop.
FreqSearchResult freq_for_gain(const FreqSystem& sys, double target_db, double w1, double w0);
// freq_for_phase: the w where the phase (as cx_phase gives it) is target_phase, at most
// 15·w_ref; of several, the one nearest w1.
FreqSearchResult freq_for_phase(const FreqSystem& sys, double target_phase, double w1, double w0,
                                double w_ref);
