#include <benchmark/benchmark.h>

#include <numbers>

#include "numeric/roots.h"
#include "numeric/tf_eval.h"

namespace {

// Goal: a quartic's roots in at most 3 µs.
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
FreqSystem third_order_lag() {
  FreqSystem sys;
  sys.den = {1, 3, 3, 1};
  sys.num = {1};
  return sys;
}

void BM_FreqForGain(benchmark::State& state) {
  const FreqSystem sys = third_order_lag();
  for (auto _ : state) {
    const FreqSearchResult r = freq_for_gain(sys, -18.06, 2, 1);
    benchmark::DoNotOptimize(r.w);
  }
}
BENCHMARK(BM_FreqForGain);

void BM_FreqForPhase(benchmark::State& state) {
  const FreqSystem sys = third_order_lag();
  for (auto _ : state) {
    const FreqSearchResult r = freq_for_phase(sys, -std::numbers::pi, 2, 1, 1);
    benchmark::DoNotOptimize(r.w);
  }
}
BENCHMARK(BM_FreqForPhase);

}  // namespace
