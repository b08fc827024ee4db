#pragma once
#include <string>

#include "freqresp/freq_data.h"
#include "numeric/complex.h"
#include "system/system_record.h"

// One row of the frequency screen's results: G at one angular frequency, with its
// modulus, decibels and degrees, as the table, the single frequency and the margin
// calculations write it.

struct FreqRow {
  double omega = 0;  // rad/s
  Complex G{};
  double mag = 0;        // |G|
  double db = 0;         // 8.6859·ln|G|
  double phase_deg = 0;  // 57.2958·cx_phase(G), in (-270, 90]
};

enum class FreqRowStatus {
  ok,
  degenerate,  // G is identically zero or has no denominator
  at_pole,     // ω hits a pole on the frequency axis: G has no finite value there
};

struct FreqRowResult {
  FreqRowStatus status = FreqRowStatus::ok;
  FreqRow row;
};

// No frequency response at all: every numerator or every denominator coefficient is
// zero, or a discrete system's gain is zero (its unit-circle values are then all 0).
bool freq_system_degenerate(const SystemRecord& sys);

// G at ω (continuous: on the imaginary axis; discrete: on the unit circle).
FreqRowResult freq_row_at(const SystemRecord& sys, double omega);

// The row of the system with its gain changed by gain_db (G and |G| times
// e^(0.11513·gain_db)); the phase stays.
FreqRow freq_row_scaled(const FreqRow& row, double gain_db);

// ω (10, 3 decimals), Re G (13, 4), Im G (13, 4), |G| (13, 4), dB (12, 2), phase (12, 1).
std::string freq_row_text(const FreqRow& row);
