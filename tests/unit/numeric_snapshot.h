/*
 * Computes the whole numeric record in memory, as a list of text lines. One Record passes by
 * reference through the recorders; each opens a labelled line and appends numbers to it, and the
 * next line or the final call closes it. The inputs come from two fixed tables, one of polynomials
 * and one of systems, and from three searches set up in place. The test pairs stored and fresh
 * lines by index, so the order of cases, lines and numbers is part of the format.
 */
#pragma once
// A text record of what the numerical core computes for a fixed table of systems: roots
// and pole-zero conversions, expansions and step responses, frequency responses and the
// plot data built from them, the frequency searches. Every number is written as a
// hexadecimal float, so two records agree only when every bit agrees.
//
// tests/programs/numeric_snapshot_dump.cpp writes the record once into
// tests/unit/data/numeric_snapshot.txt; numeric_snapshot_test.cpp computes it again and
// compares. Lines starting with "roots" hold root values, which may move by rounding
// since the root finder refines its roots in extended precision; all other lines must
// agree bit for bit.
#include <cstdio>
#include <string>
#include <vector>

#include "freqresp/freq_data.h"
#include "numeric/roots.h"
#include "numeric/tf_eval.h"
#include "system/system_record.h"
#include "test_systems.h"
#include "timeresp/expansion.h"

namespace numeric_snapshot {

// Collects one open line in text_ and the closed ones in lines_. Call line() before the first add;
// numbers added earlier would become a line of their own without a label.
class Record {
 public:
  void line(const std::string& label) {
    flush();
    text_ = label;
  }
  // The longest finite double takes 25 characters with its blank, as in "
  // -0x1.fffffffffffffp+1023", so 40 bytes hold it. The "0x" prefix also matters: the test picks
  // the numbers of a root line by it.
  void add(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, " %a", x);
    text_ += buf;
  }
  void add(Complex z) {
    add(z.re);
    add(z.im);
  }
  // Counts and flags are written in decimal, so the tolerant comparison of root lines would pass
  // over them. They belong on lines that are compared exactly.
  void add_int(long v) { text_ += " " + std::to_string(v); }
  // Closes the last line, which no further line() call would do. A second call finds text_ empty
  // and returns the same lines.
  std::vector<std::string> finish() {
    flush();
    return lines_;
  }

 private:
  void flush() {
    if (!text_.empty()) lines_.push_back(text_);
    text_.clear();
  }
  std::string text_;
  std::vector<std::string> lines_;
};

inline Complex re(double x) { return Complex{x, 0}; }

struct RootsCase {
  const char* name;
  // Lowest power first: {5, 2, 1} is 5 + 2s + s^2.
  CoeffList coeffs;
};

// Well-separated roots of every kind the editors produce; the examples the root finder
// now mends (clustered, repeated, spread and tiny-scaled roots) are tested elsewhere.
inline const std::vector<RootsCase>& roots_cases() {
  // Built on the first call and shared afterwards. The name serves only as a label; the
  // coefficients are what is solved.
  static const std::vector<RootsCase> cases = {
      {"(s+1)(s+2)", {2, 3, 1}},
      {"s^2+2s+5", {5, 2, 1}},
      {"(s+1)(s+2)(s^2+2s+5)", {10, 19, 13, 5, 1}},
      {"s^3+s^2", {0, 0, 1, 1}},
      {"3(s-1)(s+4)(s+0.25)", {-3, -11.25, 9.75, 3}},
      {"(s^2+s+4)(s^2+0.2s+9)(s+3)", {108, 48.6, 52.6, 16.8, 4.2, 1}},
      {"2s+7", {7, 2}},
      {"z^3-z^2-0.31z+0.12", {0.12, -0.31, -1.0, 1}},
      {"(z^2-z+0.5)(z-0.9)", {-0.45, 1.4, -1.9, 1}},
      {"0.5(s^2+4)", {2, 0, 0.5}},
  };
  return cases;
}

struct SystemCase {
  const char* name;
  SystemRecord sys;
};

inline const std::vector<SystemCase>& system_cases() {
  // Both members of a complex pair are listed. Their imaginary parts follow from the quadratic:
  // s^2+0.4s+1 has the real part -0.2 and the imaginary part sqrt(1 - 0.04) = 0.9798. A discrete
  // case adds true and its sample time.
  static const std::vector<SystemCase> cases = {
      {"1/(s+1)", system_from_roots({re(-1)}, {}, 1)},
      {"3(s+1)/((s^2+s+2.5)(s+2)^2)",
       system_from_roots({{-0.5, 1.5}, {-0.5, -1.5}, re(-2), re(-2)}, {re(-1)}, 3)},
      {"10(s+0.5)/(s(s+2)(s+5))", system_from_roots({re(0), re(-2), re(-5)}, {re(-0.5)}, 10)},
      {"(s^2+0.2s+4)/((s^2+2s+5)(s^2+0.4s+1))",
       system_from_roots({{-1, 2}, {-1, -2}, {-0.2, 0.9797958971132712}, {-0.2, -0.9797958971132712}},
                         {{-0.1, 1.997498435543818}, {-0.1, -1.997498435543818}}, 1)},
      {"2/(s+1)^3", system_from_roots({re(-1), re(-1), re(-1)}, {}, 2)},
      {"5(s-1)/((s+0.5)(s+3)(s+4))", system_from_roots({re(-0.5), re(-3), re(-4)}, {re(1)}, 5)},
      {"1/(s^2+0.1s+1)", system_from_roots({{-0.05, 0.99874921777190895}, {-0.05, -0.99874921777190895}}, {}, 1)},
      {"0.5/(z-0.5) T=1", system_from_roots({re(0.5)}, {}, 0.5, true, 1)},
      {"(z+0.5)/((z-0.8)(z^2-z+0.5)) T=0.1",
       system_from_roots({re(0.8), {0.5, 0.5}, {0.5, -0.5}}, {re(-0.5)}, 1, true, 0.1)},
      {"0.25z/(z-0.5)^2 T=0.5", system_from_roots({re(0.5), re(0.5)}, {re(0)}, 0.25, true, 0.5)},
      {"0.2(z+1)/((z-1)(z-0.6)) T=0.2",
       system_from_roots({re(1), re(0.6)}, {re(-1)}, 0.2, true, 0.2)},
      {"(z-0.2)/((z+0.5)(z-0.9)) T=0.05",
       system_from_roots({re(-0.5), re(0.9)}, {re(0.2)}, 1, true, 0.05)},
  };
  return cases;
}

// The unit step merged as the pole-zero adders merge it: a pole at 0 (continuous) or
// at z = 1 with a zero at z = 0 (discrete).
inline SystemRecord with_step(SystemRecord s) {
  // The root lists count from 1. The step's pole goes last, so 1/(s+1) becomes the poles -1, 0,
  // and a system that already has a pole at 0 gets a double one.
  std::vector<Complex> poles, zeros;
  for (int i = 1; i <= s.pole_count; ++i) poles.push_back(s.poles[i]);
  for (int i = 1; i <= s.zero_count; ++i) zeros.push_back(s.zeros[i]);
  poles.push_back(s.discrete ? re(1) : re(0));
  if (s.discrete) zeros.push_back(re(0));
  return system_from_roots(poles, zeros, s.root_locus_gain, s.discrete, s.sample_time);
}

inline void record_roots(Record& out) {
  for (const RootsCase& c : roots_cases()) {
    RootList roots;
    uint8_t degree = 0;
    bool failed = false;
    poly_roots(c.coeffs, roots, degree, failed);
    out.line(std::string("decision ") + c.name);
    out.add_int(degree);
    out.add_int(failed);
    // The sign of each imaginary part goes on the exact line, so a real root turning complex, or a
    // pair changing its order, fails the test even when the values stay within the tolerance. The
    // roots -1+2j and -1-2j give 1 and -1.
    for (int i = 1; i <= 5; ++i) out.add_int(roots[i].im == 0 ? 0 : (roots[i].im > 0 ? 1 : -1));
    out.line(std::string("roots ") + c.name);
    for (int i = 1; i <= 5; ++i) out.add(roots[i]);

    SystemRecord s;
    s.den = c.coeffs;
    // The numerator s + 2 has its zero at -2, which coincides with a pole in the two cases that
    // have the factor (s+2).
    s.num = {2, 1};
    pole_zero_convert(s.poles, s.zeros, s.pole_count, s.zero_count, s.den, s.num,
                      s.root_locus_gain, s.bode_gain, failed);
    out.line(std::string("decision convert ") + c.name);
    out.add_int(s.pole_count);
    out.add_int(s.zero_count);
    out.add_int(failed);
    // The label must begin with "roots" to be compared with a tolerance. That tolerance scales
    // with the largest value on the line, so coefficients and gains written here also set how far
    // the poles and zeros may move.
    out.line(std::string("roots convert ") + c.name);
    for (int i = 1; i <= 5; ++i) out.add(s.poles[i]);
    for (int i = 1; i <= 5; ++i) out.add(s.zeros[i]);
    for (double x : s.den) out.add(x);
    for (double x : s.num) out.add(x);
    out.add(s.root_locus_gain);
    out.add(s.bode_gain);
  }
}

inline void record_expansion(Record& out, const SystemCase& c) {
  SystemRecord x = with_step(c.sys);
  ResponseExpansion ex;
  // The expansion is of the output to a unit step, not of the system itself, so evaluating it
  // below gives the step response directly.
  expansion_compute(x, ex);
  out.line(std::string("expansion ") + c.name);
  out.add_int(ex.complex_count);
  out.add_int(ex.group_count);
  out.add_int(ex.expansion_failed);
  for (int i = 1; i <= kExpansionRows; ++i) out.add(ex.residues[i]);
  for (int i = 1; i <= kExpansionRows; ++i)
    for (int f = 1; f <= kMaxRealMultiplicity; ++f) out.add(ex.real_terms[i][f]);
  out.line(std::string("step ") + c.name);
  if (c.sys.discrete) {
    // Prepared up to the time of the last sample read below, k = 99, before any sample is
    // evaluated.
    discrete_prepare(ex, 99 * c.sys.sample_time);
    for (int k = 0; k < 100; ++k) out.add(response_at_sample(ex, static_cast<int16_t>(k)));
  } else {
    // Each time is a fresh product, up to 0.137 * 99 = 13.563, so no rounding builds up from step
    // to step.
    for (int k = 0; k < 100; ++k) out.add(response_at_time(ex, 0.137 * k));
  }
}

// The count comes before the points, so an empty curve still leaves a line, with 0. The label does
// not name the system; the curve belongs to the last "frequency" line above it.
inline void record_curve(Record& out, const char* label, const FreqCurve& c) {
  out.line(label);
  out.add_int(c.count);
  for (int k = 1; k <= c.count; ++k) {
    out.add(c.points[k].x);
    out.add(c.points[k].y);
  }
}

inline void record_frequency(Record& out, const SystemCase& c) {
  const FreqRange r = freq_default_range(c.sys);
  FreqSettings s;
  // The build gets the system's own default range, which is recorded too, so a change in the range
  // shows apart from a change in the curves.
  s.omega_lo = r.omega_lo;
  s.omega_hi = r.omega_hi;
  s.m_value = 1.3;
  s.n_value = -120;
  s.unit_circle = true;
  FreqData d;
  const bool ok = freq_response_build(c.sys, s, d);
  out.line(std::string("frequency ") + c.name);
  // A failed build does not end the record: the flag is written and the limits and curves follow
  // as they stand, which keeps the number of lines the same.
  out.add_int(ok);
  out.add(r.omega_lo);
  out.add(r.omega_hi);
  const FreqLimits& L = d.limits;
  for (double v : {L.x_lo, L.x_hi, L.amp_min, L.amp_max, L.phase_min, L.phase_max, L.re_min,
                   L.re_max, L.im_min, L.im_max})
    out.add(v);
  record_curve(out, "  amplitude", d.amplitude_curve);
  record_curve(out, "  phase", d.phase_curve);
  record_curve(out, "  nyquist", d.nyquist_curve);
  record_curve(out, "  nichols", d.nichols_curve);
  record_curve(out, "  amplitude asymptote", d.amplitude_asymptote);
  record_curve(out, "  phase asymptote", d.phase_asymptote);
  record_curve(out, "  m nyquist", d.m_contour_nyquist);
  record_curve(out, "  m nichols", d.m_contour_nichols);
  record_curve(out, "  n nyquist", d.n_contour_nyquist);
  record_curve(out, "  n nichols", d.n_contour_nichols);
  record_curve(out, "  unit nyquist", d.unit_circle_nyquist);

  out.line("  cursor");
  for (double w : {0.3, 1.0, 2.7}) {
    const FreqCursorValue v = freq_cursor_eval(c.sys, w, FreqPlot::nichols);
    out.add(v.G);
    out.add(v.db);
    out.add(v.phase_deg);
  }
  out.line("  pz");
  for (double w : {0.3, 1.0, 2.7}) {
    Complex G;
    // Evaluated from the poles and zeros at -0.1 + jw, off the imaginary axis; discrete systems
    // get the same points. For 1/(s+1) and w = 1 this is 1/(0.9 + j).
    tf_eval_pz(c.sys.poles, c.sys.zeros, c.sys.pole_count, c.sys.zero_count,
               c.sys.root_locus_gain, Complex{-0.1, w}, G);
    out.add(G);
  }
}

// Searches whose answer is a crossing that exists: these keep their exact results.
inline void record_search(Record& out, const char* label, const FreqSearchResult& r) {
  out.line(label);
  out.add(r.w);
  out.add(r.phase);
  out.add_int(r.found());
}

inline void record_searches(Record& out) {
  // Both searches on this system aim near w = sqrt(3): there |G| = 1/(1 + 3)^1.5 = 1/8, or -18.06
  // dB, and the phase is three times -60 degrees, or -pi.
  const FreqSystem lag3 = freq_system_of(system_from_roots({re(-1), re(-1), re(-1)}, {}, 1));
  record_search(out, "search gain 1/(s+1)^3 -18.06 dB", freq_for_gain(lag3, -18.06, 2, 1));
  record_search(out, "search phase 1/(s+1)^3 -pi",
                freq_for_phase(lag3, -3.141592653589793, 2, 1, 1));
  const FreqSystem lag1 = freq_system_of(system_from_roots({re(-1)}, {}, 1));
  // The level is ln(1/sqrt(2)) = -0.34657 times 8.6859 dB per neper, the gain of 1/(s+1) at w = 1.
  record_search(out, "search gain 1/(s+1) -3.0103 dB",
                freq_for_gain(lag1, 8.6859 * -0.34657359027997264, 2, 0.5));
}

// All expansions come before all frequency responses. A case added to either table shifts the
// lines after it, so the stored record has to be written again.
inline std::vector<std::string> compute() {
  Record out;
  record_roots(out);
  for (const SystemCase& c : system_cases()) record_expansion(out, c);
  for (const SystemCase& c : system_cases()) record_frequency(out, c);
  record_searches(out);
  return out.finish();
}

}  // namespace numeric_snapshot
