// The root locus of a fourth-order system with two zeros: its branches and landmarks
// computed, and the plot drawn at 640x480, as entry 1 does on its first draw.
#include <benchmark/benchmark.h>

#include "graphics/plot_windows.h"
#include "numeric/roots.h"
#include "rootlocus/rootlocus_screen.h"
#include "system/system_record.h"
#include "graphics_bench_start.h"

namespace {

// (s + 1)(s + 5) / (s (s + 2)(s² + 2s + 10)).
void locus_system_set() {
  SystemRecord& x = work_system;
  x = SystemRecord{};
  const Complex poles[] = {{-1, 3}, {-1, -3}, {0, 0}, {-2, 0}};
  const Complex zeros[] = {{-1, 0}, {-5, 0}};
  for (const Complex& p : poles) x.poles[++x.pole_count] = p;
  for (const Complex& z : zeros) x.zeros[++x.zero_count] = z;
  roots_sort(x.poles);
  roots_sort(x.zeros);
  poly_from_roots(x.poles, x.pole_count, x.den);
  poly_from_roots(x.zeros, x.zero_count, x.num);
  x.root_locus_gain = 1;
}

void BM_RootLocusComputed(benchmark::State& state) {
  locus_system_set();
  for (auto _ : state) {
    locus_data_invalidate();
    benchmark::DoNotOptimize(locus_data_ensure().positive.count);
  }
}
BENCHMARK(BM_RootLocusComputed)->Unit(benchmark::kMillisecond);

void BM_RootLocusComputedAndDrawn(benchmark::State& state) {
  graphics_start_once();
  locus_system_set();
  for (auto _ : state) {
    locus_data_invalidate();
    screen_clear();
    locus_picture_draw();
  }
}
BENCHMARK(BM_RootLocusComputedAndDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
