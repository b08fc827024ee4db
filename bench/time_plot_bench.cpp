// The time plot at 640x480: the points of a 100-point response computed and the plot
// drawn, and one step of the cursor (the cross-hair taken away and drawn again over its
// stored background).
#include <benchmark/benchmark.h>

#include "graphics/axes.h"
#include "graphics/plot_windows.h"
#include "kit/plot_cursors.h"
#include "numeric/roots.h"
#include "system/system_record.h"
#include "timeresp/expansion.h"
#include "timeresp/time_plot.h"
#include "timeresp/time_samples.h"
#include "graphics_bench_start.h"

namespace {

// The step response of a system of order four: a complex pair, a double real pole and
// the step's pole.
void step_response_expand() {
  SystemRecord x;
  const Complex poles[] = {{-1, 2}, {-1, -2}, {-3, 0}, {-3, 0}, {0, 0}};
  for (const Complex& p : poles) x.poles[++x.pole_count] = p;
  roots_sort(x.poles);
  poly_from_roots(x.poles, x.pole_count, x.den);
  x.num = {45, 0, 0, 0, 0, 0};
  expansion_compute(x, response_expansion);
}

void BM_TimePlotComputedAndDrawn(benchmark::State& state) {
  graphics_start_once();
  step_response_expand();
  for (auto _ : state) {
    plot_point_count = time_plot_points(response_expansion, 10, plot_points);
    screen_clear();
    time_plot_picture_draw();
  }
}
BENCHMARK(BM_TimePlotComputedAndDrawn);

void BM_CursorStep(benchmark::State& state) {
  graphics_start_once();
  step_response_expand();
  plot_point_count = time_plot_points(response_expansion, 10, plot_points);
  screen_clear();
  time_plot_picture_draw();
  axes_area_select(true);
  PixelPoint p{200, 150};
  crosshair_draw(p);
  int16_t dx = 6;
  for (auto _ : state) {
    p.x = static_cast<int16_t>(p.x + dx);
    if (p.x > 500 || p.x < 100) dx = static_cast<int16_t>(-dx);
    crosshair_erase();
    crosshair_draw(p);
  }
  crosshair_erase();
  axes_area_restore();
}
BENCHMARK(BM_CursorStep);

}  // namespace
