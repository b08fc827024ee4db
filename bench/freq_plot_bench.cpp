// The frequency plots at 640x480: entering the plots of a fourth-order system (its data
// set built and the chosen plot drawn), and one step of the read-out cursor on each
// kind of plot (ω moved, G evaluated, the cross-hair moved over its stored background
// and the band's values written).
#include <benchmark/benchmark.h>

#include "freqresp/freq_cursor.h"
#include "freqresp/freq_data.h"
#include "freqresp/freq_options.h"
#include "freqresp/freq_plot_draw.h"
#include "freqresp/freq_visit.h"
#include "graphics/axes.h"
#include "kit/plot_cursors.h"
#include "numeric/roots.h"
#include "system/system_record.h"
#include "tui/menus.h"
#include "graphics_bench_start.h"

namespace {

// 50(s + 0.5)/((s² + 2s + 5)(s + 3)(s + 10)): a complex pair, two real poles, a zero.
void fourth_order_system() {
  SystemRecord& x = work_system;
  x = SystemRecord{};
  const Complex poles[] = {{-1, 2}, {-1, -2}, {-3, 0}, {-10, 0}};
  for (const Complex& p : poles) x.poles[++x.pole_count] = p;
  x.zeros[++x.zero_count] = {-0.5, 0};
  x.root_locus_gain = 50;
  roots_sort(x.poles);
  poly_from_roots(x.poles, x.pole_count, x.den);
  poly_from_roots(x.zeros, x.zero_count, x.num);
  for (double& c : x.num) c *= 50;
  x.bode_gain = x.num[0] / x.den[0];
  const FreqRange r = freq_default_range(x);
  freq_visit.settings.omega_lo = r.omega_lo;
  freq_visit.settings.omega_hi = r.omega_hi;
}

void plot_entered(FreqPlot plot) {
  freq_response_build(work_system, freq_visit.settings, freq_visit.data);
  freq_windows_define(freq_visit.data);
  freq_plot_draw(plot, freq_visit.data, freq_visit.settings);
}

void BM_FreqPlotEntered(benchmark::State& state) {
  graphics_start_once();
  fourth_order_system();
  const auto plot = static_cast<FreqPlot>(state.range(0));
  for (auto _ : state) plot_entered(plot);
}
BENCHMARK(BM_FreqPlotEntered)->DenseRange(1, 4);

void BM_FreqCursorStep(benchmark::State& state) {
  graphics_start_once();
  fourth_order_system();
  const auto plot = static_cast<FreqPlot>(state.range(0));
  plot_entered(plot);
  cursor_step = cursor_step_for(freq_visit.settings.omega_lo, freq_visit.settings.omega_hi);
  freq_visit.cursor_omega = 1;
  FreqCurveCursor cursor(plot);
  cursor.locate(cursor_point);
  axes_area_select(true);
  PixelPoint p;
  world_to_pixel(cursor_point, p);
  crosshair_draw(p);
  int steps = 0;
  for (auto _ : state) {
    // Up and down the curve, so that the cursor stays on the plot.
    last_char = (steps++ / 50) % 2 == 0 ? '+' : '-';
    cursor.step();
    crosshair_erase();
    cursor.locate(cursor_point);
    world_to_pixel(cursor_point, p);
    crosshair_draw(p);
    cursor.show();
  }
  crosshair_erase();
  axes_area_restore();
}
BENCHMARK(BM_FreqCursorStep)->DenseRange(1, 4);

}  // namespace
