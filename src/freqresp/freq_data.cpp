// The sampled frequency response, its plot limits, the cursor and when to rebuild.
#include "freqresp/freq_data.h"

#include <algorithm>
#include <cmath>

#include "freqresp/freq_points.h"
#include "numeric/tf_eval.h"

namespace {

// Starting values of the min/max searches over the samples.
constexpr double kLimitStart = 1e10;
// Smallest spans of the Bode plots, and what is added when a curve is flatter.
constexpr double kMinAmpSpan = 10, kAmpHeadroom = 2;
constexpr double kMinPhaseSpan = 20, kPhaseMargin = 10.2;
constexpr double kPhaseTop = 90, kPhaseBottom = -270;
// An empty Nyquist range gets this much width.
constexpr double kMinNyquistSpan = 0.00001;
// Width to height of the Nyquist plot.
constexpr double kNyquistAspect = 1.47;
// Degrees to radians as the cursor read-out converts Nichols phases.
constexpr long double kRadPerDeg = 0.017453L;

struct Sample {
  Complex G;
  long double mag;
  long double phase;  // radians
  bool degenerate;
};

Sample eval_at(const SystemRecord& sys, double omega) {
  Sample s{};
  double mag = 1, phase = 0;
  if (sys.discrete) {
    tf_eval_unit_circle(sys.poles, sys.zeros, sys.pole_count, sys.zero_count,
                        sys.root_locus_gain, omega, sys.sample_time, s.G, mag, phase);
  } else {
    double low_ratio = 0;
    int16_t type = 0;
    tf_eval_poly(sys.den, sys.num, Complex{0, omega}, s.G, mag, phase, low_ratio, type,
                 s.degenerate);
  }
  s.mag = mag;
  s.phase = freq_phase(s.G);
  return s;
}

void widen(double v, double& lo, double& hi) {
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

// One sample of the curves: G, its modulus, and where its decibels and phase (degrees)
// lie.
struct SampleValues {
  Complex G;
  double mag;
  Bounds amp, phase;
  bool in_limits;
};

// G at ω as the curves sample it; false for a degenerate system.
bool value_at(const SystemRecord& sys, double omega, Complex& G) {
  if (sys.discrete) {
    tf_value_unit_circle(sys.poles, sys.zeros, sys.pole_count, sys.zero_count,
                         sys.root_locus_gain, omega, sys.sample_time, G);
    return true;
  }
  return tf_value_poly(sys.den, sys.num, Complex{0, omega}, G);
}

// lo and hi widened by the samples' values of one kind, as doubles (samples out of the
// limits, and moduli below kTinyModulus where skip_tiny, left out). Only a sample whose bounds reach beyond every
// other's can hold the least or the greatest value, so only those are formed exactly.
void sample_limits(const SampleValues* v, Bounds SampleValues::*kind,
                   long double (*exact)(Complex, double), double& lo, double& hi,
                   bool skip_tiny) {
  const auto counts = [&](int k) {
    return v[k].in_limits && (!skip_tiny || v[k].mag >= kTinyModulus);
  };
  long double lowest_hi = INFINITY, highest_lo = -INFINITY;
  for (int k = 1; k <= kFreqSamples; ++k) {
    if (!counts(k)) continue;
    const Bounds b = v[k].*kind;
    if (b.hi < lowest_hi) lowest_hi = b.hi;
    if (b.lo > highest_lo) highest_lo = b.lo;
  }
  for (int k = 1; k <= kFreqSamples; ++k) {
    const Bounds b = v[k].*kind;
    if (!counts(k) || !(b.lo <= lowest_hi || b.hi >= highest_lo)) continue;
    widen(static_cast<double>(b.lo == b.hi ? b.lo : exact(v[k].G, v[k].mag)), lo, hi);
  }
}

void widen_about_centre(double& lo, double& hi, double span) {
  const double c = (lo + hi) / 2;
  lo = c - span / 2;
  hi = c + span / 2;
}

// Asymptote points inside the plotted x range widen the y limits.
void widen_by_curve(const FreqCurve& c, const FreqLimits& lim, double& lo, double& hi) {
  const float x_lo = static_cast<float>(lim.x_lo), x_hi = static_cast<float>(lim.x_hi);
  for (int k = 1; k <= c.count; ++k)
    if (c.points[k].x >= x_lo && c.points[k].x <= x_hi) widen(c.points[k].y, lo, hi);
}

void limits_finish(const SystemRecord& sys, const FreqSettings& settings, FreqData& d) {
  FreqLimits& L = d.limits;
  if (!sys.discrete) {
    widen_by_curve(d.amplitude_asymptote, L, L.amp_min, L.amp_max);
    widen_by_curve(d.phase_asymptote, L, L.phase_min, L.phase_max);
  }
  if (L.amp_max - L.amp_min < kMinAmpSpan) {
    L.amp_max += kAmpHeadroom;
    // A span of 8 to 10 dB would lose its lowest part below max - 10 after the
    // headroom: the bottom stays where the curve needs it.
    L.amp_min = std::min(L.amp_min, L.amp_max - kMinAmpSpan);
  }
  L.phase_max = std::min(L.phase_max, kPhaseTop);
  L.phase_min = std::max(L.phase_min, kPhaseBottom);
  if (L.phase_max - L.phase_min < kMinPhaseSpan) {
    L.phase_max += kPhaseMargin;
    L.phase_min -= kPhaseMargin;
  }
  widen(0, L.re_min, L.re_max);
  widen(0, L.im_min, L.im_max);
  if (L.re_min == L.re_max) L.re_max += kMinNyquistSpan;
  if (L.im_min == L.im_max) L.im_max += kMinNyquistSpan;
  if (settings.unit_circle) {
    widen(-1, L.re_min, L.re_max);
    widen(1, L.re_min, L.re_max);
    widen(-1, L.im_min, L.im_max);
    widen(1, L.im_min, L.im_max);
  }
  const double rr = L.re_max - L.re_min, ri = L.im_max - L.im_min;
  if (rr > kNyquistAspect * ri)
    widen_about_centre(L.im_min, L.im_max, rr / kNyquistAspect);
  else
    widen_about_centre(L.re_min, L.re_max, kNyquistAspect * ri);

  d.phase_line_180 = FreqCurve{};
  curve_push(d.phase_line_180, freq_point(L.x_lo, -180));
  curve_push(d.phase_line_180, freq_point((L.x_lo + L.x_hi) / 2, -180));
  curve_push(d.phase_line_180, freq_point(L.x_hi, -180));
  d.nichols_line_180 = FreqCurve{};
  curve_push(d.nichols_line_180, freq_point(-180, L.amp_min));
  curve_push(d.nichols_line_180, freq_point(-180, (L.amp_min + L.amp_max) / 2));
  curve_push(d.nichols_line_180, freq_point(-180, L.amp_max));
}

}  // namespace

bool freq_at_pole(const SystemRecord& sys, double omega) {
  Complex d;
  if (sys.discrete) {
    // The point z of the unit circle the evaluation uses: z itself is the value of a
    // single zero at the origin.
    const RootList origin{};
    tf_value_unit_circle(origin, origin, 0, 1, 1.0, omega, sys.sample_time, d);
    for (int k = 1; k <= std::min<int>(sys.pole_count, RootList::size()); ++k)
      if (d.re == sys.poles[k].re && d.im == sys.poles[k].im) return true;
    return false;
  }
  // The denominator alone, summed as the evaluation of G sums it.
  CoeffList one{};
  one[0] = 1;
  if (!tf_value_poly(one, sys.den, Complex{0, omega}, d)) return false;
  return d.re == 0 && d.im == 0;
}

bool freq_response_build(const SystemRecord& sys, const FreqSettings& settings,
                         FreqData& data) {
  data.built = false;
  freq_asymptotes(sys, settings.omega_lo, settings.omega_hi, data);
  FreqLimits& L = data.limits;
  L = FreqLimits{};
  L.x_lo = std::log(settings.omega_lo);
  L.x_hi = std::log(settings.omega_hi);
  L.amp_min = L.phase_min = L.re_min = L.im_min = kLimitStart;
  L.amp_max = L.phase_max = L.re_max = L.im_max = -kLimitStart;

  const long double r =
      std::pow(static_cast<long double>(settings.omega_hi) / settings.omega_lo, 1.0L / 99);
  long double omega = settings.omega_lo;
  // ln ω of the samples, as plot floats: ln ω_lo + (k-1)·ln r, which drifts from ln ω
  // by the rounding of the products (99 roundoffs of 2^-64 at most) and of the three
  // logarithms; ln ω itself only where that leaves the float open.
  const long double log_lo = std::log(omega), log_r = std::log(r);
  const long double x_error = 1e-16L * (1 + std::fabs(log_lo) + (kFreqSamples - 1) * std::fabs(log_r));
  SampleValues v[kFreqSamples + 1];
  for (int k = 1; k <= kFreqSamples; ++k, omega *= r) {
    SampleValues& s = v[k];
    if (!value_at(sys, static_cast<double>(omega), s.G)) return false;
    s.mag = cx_abs(s.G);
    const long double x_near = log_lo + (k - 1) * log_r;
    float x;
    if (!one_float(x_near - x_error, x_near + x_error, x)) x = static_cast<float>(std::log(omega));
    s.amp = db_bounds(s.G, s.mag);
    s.phase = phase_deg_bounds(s.G);
    const float A = settled_float(s.amp, exact_db, s.G, s.mag);
    const float P = settled_float(s.phase, exact_phase_deg, s.G, s.mag);
    data.amplitude_curve.points[k] = FreqPoint{x, A};
    data.phase_curve.points[k] = FreqPoint{x, P};
    data.nyquist_curve.points[k] = FreqPoint{static_cast<float>(s.G.re), static_cast<float>(s.G.im)};
    data.nichols_curve.points[k] = FreqPoint{P, A};
    // A sample on a pole of the frequency axis stays out of the limits, as one on a
    // zero does: the rest of the curve keeps a readable range.
    s.in_limits = std::isfinite(s.mag) && !freq_at_pole(sys, static_cast<double>(omega));
    if (!s.in_limits) continue;
    widen(s.G.re, L.re_min, L.re_max);
    widen(s.G.im, L.im_min, L.im_max);
  }
  sample_limits(v, &SampleValues::amp, exact_db, L.amp_min, L.amp_max, true);
  sample_limits(v, &SampleValues::phase, exact_phase_deg, L.phase_min, L.phase_max, false);
  data.amplitude_curve.count = data.phase_curve.count = kFreqSamples;
  data.nyquist_curve.count = data.nichols_curve.count = kFreqSamples;

  limits_finish(sys, settings, data);
  freq_contours_build(settings, data);
  data.built = true;
  data.built_omega_lo = settings.omega_lo;
  data.built_omega_hi = settings.omega_hi;
  data.built_unit_circle = settings.unit_circle;
  return true;
}

FreqRebuild freq_rebuild_needed(const FreqData& data, const FreqSettings& settings) {
  // Asking only whether the range equals the defaults would keep curves sampled over an
  // earlier, different range; what counts is the range they were built for.
  if (!data.built || data.built_omega_lo != settings.omega_lo ||
      data.built_omega_hi != settings.omega_hi || data.built_unit_circle != settings.unit_circle)
    return FreqRebuild::all;
  if (settings.m_value == 0 && settings.n_value == 0) return FreqRebuild::none;
  return FreqRebuild::contours;
}

bool freq_data_update(const SystemRecord& sys, const FreqSettings& settings, FreqData& data) {
  switch (freq_rebuild_needed(data, settings)) {
    case FreqRebuild::all:
      return freq_response_build(sys, settings, data);
    case FreqRebuild::contours:
      freq_contours_build(settings, data);
      return true;
    case FreqRebuild::none:
      return true;
  }
  return true;
}

void freq_data_invalidate(FreqData& data) { data.built = false; }

FreqCursorValue freq_cursor_eval(const SystemRecord& sys, double omega, FreqPlot plot) {
  const Sample s = eval_at(sys, omega);
  FreqCursorValue v{};
  v.G = s.G;
  v.degenerate = s.degenerate;
  v.db = static_cast<double>(db_of(s.mag));
  v.phase_deg = static_cast<double>(kDegPerRad * s.phase);
  const double x = std::log(omega);
  switch (plot) {
    case FreqPlot::bode_amplitude: v.point_x = x; v.point_y = v.db; break;
    case FreqPlot::bode_phase: v.point_x = x; v.point_y = v.phase_deg; break;
    case FreqPlot::nyquist: v.point_x = s.G.re; v.point_y = s.G.im; break;
    case FreqPlot::nichols: v.point_x = v.phase_deg; v.point_y = v.db; break;
  }
  return v;
}

double freq_cursor_from_point(FreqPlot plot, double x, double y, double omega_hi) {
  if (plot == FreqPlot::bode_amplitude || plot == FreqPlot::bode_phase) return std::exp(x);
  double target_db, target_phase;
  if (plot == FreqPlot::nyquist) {
    const Complex p{x, y};
    target_db = static_cast<double>(db_of(cx_abs(p)));
    target_phase = freq_phase(p);
  } else {
    target_db = y;
    target_phase = static_cast<double>(x * kRadPerDeg);
  }
  const double fallback = 0.1 * omega_hi;
  const FreqSystem sys = freq_system_of(work_system);
  const FreqSearchResult gain = freq_for_gain(sys, target_db, 0.5 * omega_hi, 1.05 * omega_hi);
  if (!gain.found()) return fallback;
  const FreqSearchResult phase =
      freq_for_phase(sys, target_phase, 0.9 * gain.w, 1.1 * gain.w, omega_hi);
  if (!phase.found()) return fallback;
  return phase.w;
}
