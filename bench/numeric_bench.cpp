#include <benchmark/benchmark.h>

#include <numbers>

#include "numeric/roots.h"
#include "numeric/tf_eval.h"
#include "system/system_record.h"

namespace {

void BM_PolyRootsDegree4(benchmark::State& state) {
  // (s + 1)(s + 2)(s² + 2s + 5): two real roots and a pair.
  const CoeffList coeffs{10, 19, 13, 5, 1, 0};
  for (auto _ : state) {
    RootList roots;
    uint8_t degree;
    bool failed;
    poly_roots(coeffs, roots, degree, failed);
    benchmark::DoNotOptimize(roots);
  }
}
BENCHMARK(BM_PolyRootsDegree4);

// 1/(s + 1)³, the system the searches run on.
void third_order_lag() {
  system_record_init();
  work_system.den = {1, 3, 3, 1};
  work_system.num = {1};
}

void BM_FreqForGain(benchmark::State& state) {
  third_order_lag();
  for (auto _ : state) {
    double w, phase;
    bool ok, degenerate;
    freq_for_gain(-18.06, 2, 1, w, phase, ok, degenerate);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_FreqForGain);

void BM_FreqForPhase(benchmark::State& state) {
  third_order_lag();
  for (auto _ : state) {
    double w, phase;
    bool ok, degenerate;
    freq_for_phase(-std::numbers::pi, 2, 1, 1, w, phase, ok, degenerate);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_FreqForPhase);

}  // namespace
