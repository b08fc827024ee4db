#include <benchmark/benchmark.h>

#include "freqresp/freq_data.h"
#include "numeric/roots.h"
#include "numeric/tf_eval.h"
#include "timeresp/expansion.h"

namespace {

// A fourth-order system with a complex pair, a double real pole and a zero.
SystemRecord fourth_order(bool with_step) {
  SystemRecord s;
  s.root_locus_gain = 3;
  s.poles[1] = {-0.5, 1.5};
  s.poles[2] = {-0.5, -1.5};
  s.poles[3] = {-2, 0};
  s.poles[4] = {-2, 0};
  s.pole_count = 4;
  if (with_step) s.poles[++s.pole_count] = {0, 0};
  s.zeros[1] = {-1, 0};
  s.zero_count = 1;
  roots_sort(s.poles);
  poly_from_roots(s.poles, s.pole_count, s.den);
  poly_from_roots(s.zeros, s.zero_count, s.num);
  for (double& c : s.num) c *= s.root_locus_gain;
  s.bode_gain = s.num[0] / s.den[0];
  return s;
}

// Goal: expansion and 100 samples of the step response in at most 15 µs.
void BM_ExpansionAnd100Samples(benchmark::State& state) {
  const SystemRecord x = fourth_order(true);
  ResponseExpansion ex;
  for (auto _ : state) {
    SystemRecord work = x;
    expansion_compute(work, ex);
    double sum = 0;
    for (int i = 0; i < 100; ++i) sum += response_at_time(ex, 0.1 * i);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ExpansionAnd100Samples);

// The 100 samples of the curves alone: G(jω) with its modulus and phase. Goal: 8 µs.
void BM_FreqResponse100Points(benchmark::State& state) {
  const SystemRecord g = fourth_order(false);
  for (auto _ : state) {
    double sum = 0;
    long double omega = 0.1;
    for (int k = 0; k < 100; ++k, omega *= 1.0476157527896648L) {
      Complex G;
      double mag, phase, low_ratio;
      int16_t type;
      bool degenerate;
      tf_eval_poly(g.den, g.num, Complex{0, static_cast<double>(omega)}, G, mag, phase,
                   low_ratio, type, degenerate);
      sum += mag + phase;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FreqResponse100Points);

// Goal: the whole frequency-plot data set in at most 20 µs.
void BM_FreqResponseBuild(benchmark::State& state) {
  const SystemRecord g = fourth_order(false);
  const FreqRange r = freq_default_range(g);
  FreqSettings s;
  s.omega_lo = r.omega_lo;
  s.omega_hi = r.omega_hi;
  s.m_value = 1.3;
  s.n_value = -120;
  s.unit_circle = true;
  FreqData d;
  for (auto _ : state) {
    freq_response_build(g, s, d);
    benchmark::DoNotOptimize(d);
  }
}
BENCHMARK(BM_FreqResponseBuild);

}  // namespace
