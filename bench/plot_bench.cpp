// The plotting layer at 640x480: a whole decade-axis frame with a 100-point curve, and
// one text cell of the graphics console. Fonts and drivers come from KOVAL_DIST_DIR, or
// the dist folder beside the build's bin folder.
#include <benchmark/benchmark.h>

#include <cmath>

#include "graphics/axes.h"
#include "graphics/curves.h"
#include "graphics/display.h"
#include "graphics/gtext.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "graphics_bench_start.h"

namespace {

PointArray bode_points() {
  PointArray p;
  for (int i = 1; i <= 100; ++i) {
    const double x = std::log(0.1) + (i - 1) * std::log(1e4) / 99;
    const double w = std::exp(x);
    p.point(i) = {static_cast<float>(x), static_cast<float>(-10 * std::log10(1 + w * w))};
  }
  return p;
}

void BM_DecadeFrameWithCurve(benchmark::State& state) {
  graphics_start_once();
  const PointArray p = bode_points();
  window_reset(1, 0, 0, graphics_max_column, graphics_max_y - bottom_reserve());
  window_header_set(1, "Amplitude");
  world_define(1, std::log(0.1), 20, std::log(1000.0), -60);
  for (auto _ : state) {
    screen_clear();
    world_select(1);
    window_select(1);
    window_frame_draw();
    axes_draw(kAxisDecades, -kAxisLinear, 0, 0, 0, 0, kStyleSolid, kNoZeroLine, false,
              "rad/s", " dB  ");
    curve_draw(p, 1, -100, 0, 0, 0);
  }
}
BENCHMARK(BM_DecadeFrameWithCurve);

void BM_TextCell(benchmark::State& state) {
  graphics_start_once();
  uint8_t ch = 'A';
  for (auto _ : state) {
    gtext_cell_draw(40, 12, ch);
    ch = ch == 'Z' ? 'A' : ch + 1;
  }
}
BENCHMARK(BM_TextCell);

}  // namespace
