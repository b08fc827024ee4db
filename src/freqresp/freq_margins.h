#pragma once
#include "freqresp/freq_row.h"
#include "system/system_record.h"

// The stability-margin calculations of the frequency screen, on the frequency
// searches of G: the crossover after a gain change, and the gain change that gives a
// wanted phase margin or a wanted gain margin.

enum class MarginStatus {
  found,
  degenerate,  // no frequency response
  not_found,   // the search found no such frequency (or did not converge)
};

// Gain crossover of the system with its gain changed by gain_db: the row of the
// changed system there and its phase margin (phase + 180°).
struct CrossoverResult {
  MarginStatus status = MarginStatus::not_found;
  FreqRow row;             // of the changed system
  double phase_margin = 0;  // degrees
};
CrossoverResult crossover_after_gain(const SystemRecord& sys, double gain_db, double omega_hi);

// The frequency where the phase of G is wanted_pm - 180°, and there the row of G with
// its gain changed by gain_db. The screen asks the phase margin with gain_db 0 (the
// gain change needed is then -row.db, the factor 1/row.mag) and the gain margin with
// wanted_pm 0 (the margin left is then -row.db).
struct PhaseTargetResult {
  MarginStatus status = MarginStatus::not_found;
  FreqRow row;
  double target_phase_deg = 0;  // the phase looked for
};
PhaseTargetResult gain_for_phase(const SystemRecord& sys, double wanted_pm, double gain_db,
                                 double omega_hi);
