#pragma once
#include <cstdint>

#include "numeric/complex.h"
#include "numeric/one_based_array.h"
#include "system/system_record.h"

// The data of the four frequency plots (Bode amplitude and phase, Nyquist, Nichols):
// 100 samples at log-spaced angular frequencies, the straight-line Bode asymptotes, the
// -180° reference lines, the closed-loop contours and the plot limits. Computed here,
// drawn by the frequency screen.

constexpr int kFreqSamples = 100;  // one point array per curve
constexpr int kContourPoints = 41;
constexpr long double kDegPerRad = 57.2958L;

// One point of a plot curve, stored as the plotting layer stores it.
struct FreqPoint {
  float x;
  float y;
};
// A curve of up to 100 points, used from 1 to count.
struct FreqCurve {
  OneBasedArray<FreqPoint, kFreqSamples> points{};
  int count = 0;
};

// What the frequency screen lets the user set.
struct FreqSettings {
  double omega_lo = 0.1;  // rad/s
  double omega_hi = 10;   // rad/s
  double m_value = 0;     // closed-loop magnitude of the M contour; 0: none
  double n_value = 0;     // closed-loop phase (degrees) of the N contour; 0: none
  bool unit_circle = false;
};

struct FreqLimits {
  double x_lo = 0, x_hi = 0;  // ln ω
  double amp_min = 0, amp_max = 0;  // dB
  double phase_min = 0, phase_max = 0;  // degrees
  double re_min = 0, re_max = 0;
  double im_min = 0, im_max = 0;
};

struct FreqData {
  FreqCurve amplitude_curve;  // (ln ω, dB)
  FreqCurve phase_curve;      // (ln ω, degrees)
  FreqCurve nyquist_curve;    // (Re G, Im G)
  FreqCurve nichols_curve;    // (degrees, dB)
  FreqCurve amplitude_asymptote;  // continuous systems only
  FreqCurve phase_asymptote;
  FreqCurve phase_line_180;
  FreqCurve nichols_line_180;
  FreqCurve m_contour_nyquist, m_contour_nichols;
  FreqCurve n_contour_nyquist, n_contour_nichols;
  FreqCurve unit_circle_nyquist, unit_circle_nichols;
  FreqLimits limits;

  // What the sampled curves were built from, for deciding what a new request rebuilds.
  bool built = false;
  double built_omega_lo = 0, built_omega_hi = 0;
  bool built_unit_circle = false;
};

struct FreqRange {
  double omega_lo;
  double omega_hi;
};

// x rounded to n significant digits.
double round_significant(double x, int n);

// The default range: a decade below the lowest amplitude break (rounded to one digit)
// to a decade above the highest; for a discrete system from the roots moved by z -> z-1,
// divided by the sampling time, up to π/T.
FreqRange freq_default_range(const SystemRecord& sys);

// The straight-line amplitude and phase approximations over [omega_lo, omega_hi]
// (continuous systems; a discrete system gets none).
void freq_asymptotes(const SystemRecord& sys, double omega_lo, double omega_hi,
                     FreqData& data);

// All curves, limits and contours for the settings (both frequencies positive; the
// asymptotes are redrawn over the same range). Returns false when the numerator or
// the denominator is degenerate (nothing is built then).
bool freq_response_build(const SystemRecord& sys, const FreqSettings& settings,
                         FreqData& data);

// Only the contours, from the limits already in data.
void freq_contours_build(const FreqSettings& settings, FreqData& data);

// What a plot request has to rebuild: the sampled curves depend on the range and on the
// unit-circle switch (which widens the Nyquist limits); the contours on M and N.
enum class FreqRebuild { none, contours, all };
FreqRebuild freq_rebuild_needed(const FreqData& data, const FreqSettings& settings);
// Applies freq_rebuild_needed; returns false for a degenerate system.
bool freq_data_update(const SystemRecord& sys, const FreqSettings& settings,
                      FreqData& data);
// The system changed: the next request builds everything.
void freq_data_invalidate(FreqData& data);

// The plot being shown.
enum class FreqPlot { bode_amplitude = 1, bode_phase = 2, nyquist = 3, nichols = 4 };

struct FreqCursorValue {
  Complex G;
  double db;         // 8.6859·ln|G|
  double phase_deg;  // 57.2958·cx_phase(G)
  double point_x, point_y;  // the cursor point on the plot
  bool degenerate;
};

// Whether ω hits a pole of G: the denominator is exactly zero there (a pole on the
// imaginary axis, or on the unit circle). The evaluation then divides by a tiny stand-in
// and G comes out some 1e30 times the numerator, which no row can show as a number and
// no plot range should reach. A large G elsewhere (a gain of 1e13) is a value.
bool freq_at_pole(const SystemRecord& sys, double omega);

// G at ω, evaluated as the sampled curves are, and the cursor point for the plot.
FreqCursorValue freq_cursor_eval(const SystemRecord& sys, double omega, FreqPlot plot);

// The ω that belongs to a point of the plot: e^x on the Bode plots; on the Nyquist and
// Nichols plots found by the amplitude and phase searches on work_system, with
// 0.1·omega_hi when a search fails.
double freq_cursor_from_point(FreqPlot plot, double x, double y, double omega_hi);
