#include "freqresp/freq_margins.h"

#include <cmath>

#include "numeric/tf_eval.h"

namespace {

// The crossover search starts between these fractions of the highest frequency.
constexpr double kGainStartLo = 0.05, kGainStartHi = 0.1;
// The phase search starts here, and is moved down by halvings while the phase there is
// still positive (above a zero), at most this many times.
constexpr double kPhaseStart = 0.15;
constexpr int kMaxHalvings = 9;
constexpr long double kRadPerDeg = 0.017453L;
constexpr double kHalfTurnDeg = 180;

struct Search {
  MarginStatus status;
  double omega;
};

Search found_or_not(const FreqSearchResult& r) {
  switch (r.status) {
    case FreqSearchStatus::degenerate: return {MarginStatus::degenerate, 0};
    case FreqSearchStatus::not_found: return {MarginStatus::not_found, 0};
    case FreqSearchStatus::found: break;
  }
  const bool usable = std::isfinite(r.w) && r.w > 0;
  return {usable ? MarginStatus::found : MarginStatus::not_found, r.w};
}

// The row at a frequency a search found; a pole there is no crossing of anything.
MarginStatus row_at(const SystemRecord& sys, double omega, FreqRow& row) {
  const FreqRowResult r = freq_row_at(sys, omega);
  row = r.row;
  switch (r.status) {
    case FreqRowStatus::ok: return MarginStatus::found;
    case FreqRowStatus::degenerate: return MarginStatus::degenerate;
    case FreqRowStatus::at_pole: return MarginStatus::not_found;
  }
  return MarginStatus::not_found;
}

}  // namespace

CrossoverResult crossover_after_gain(const SystemRecord& sys, double gain_db, double omega_hi) {
  CrossoverResult r;
  if (freq_system_degenerate(sys)) {
    r.status = MarginStatus::degenerate;
    return r;
  }
  const Search s = found_or_not(freq_for_gain(freq_system_of(sys), -gain_db,
                                              kGainStartLo * omega_hi, kGainStartHi * omega_hi));
  r.status = s.status;
  if (s.status != MarginStatus::found) return r;
  FreqRow row;
  r.status = row_at(sys, s.omega, row);
  if (r.status != MarginStatus::found) return r;
  r.row = freq_row_scaled(row, gain_db);
  r.phase_margin = r.row.phase_deg + kHalfTurnDeg;
  return r;
}

PhaseTargetResult gain_for_phase(const SystemRecord& sys, double wanted_pm, double gain_db,
                                 double omega_hi) {
  PhaseTargetResult r;
  r.target_phase_deg = wanted_pm - kHalfTurnDeg;
  if (freq_system_degenerate(sys)) {
    r.status = MarginStatus::degenerate;
    return r;
  }
  double omega = kPhaseStart * omega_hi;
  FreqRow row;
  if (row_at(sys, omega, row) == MarginStatus::degenerate) {
    r.status = MarginStatus::degenerate;
    return r;
  }
  for (int halvings = 0; row.phase_deg > 0 && halvings < kMaxHalvings; ++halvings) {
    omega /= 2;
    row_at(sys, omega, row);
  }
  const long double target = wanted_pm * kRadPerDeg - M_PIl;
  const Search s = found_or_not(freq_for_phase(freq_system_of(sys), static_cast<double>(target),
                                               0.5 * omega, omega, omega_hi));
  r.status = s.status;
  if (s.status != MarginStatus::found) return r;
  r.status = row_at(sys, s.omega, row);
  if (r.status != MarginStatus::found) return r;
  // A zero of G on the frequency axis has no gain that could lift it to 0 dB.
  if (!(row.mag > 0)) {
    r.status = MarginStatus::not_found;
    return r;
  }
  r.row = freq_row_scaled(row, gain_db);
  return r;
}
