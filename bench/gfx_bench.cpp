#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/gfx/driver_table.h"
#include "platform/gfx/graphics.h"

namespace {

namespace g = pc::gfx;

void enter(int driver, int mode) {
  g::unregister_drivers();
  for (const auto& f : g::driver_files()) {
    const auto bytes = g::encode_driver_image(f.image);
    g::register_driver(bytes.data(), bytes.size());
  }
  g::init_graph(driver, mode);
}

// What a plot redraw costs: clear the screen, then a curve of 100 points.
void BM_ClearAndPolyline100(benchmark::State& state) {
  enter(g::kVga, g::kVgaHi);
  std::vector<g::Point> curve(101);
  for (int i = 0; i <= 100; ++i)
    curve[i] = {i * 6 + 10, 240 + static_cast<int>(200 * std::sin(i * 0.2))};
  for (auto _ : state) {
    g::clear_device();
    g::draw_poly(static_cast<int>(curve.size()), curve.data());
    benchmark::DoNotOptimize(g::get_pixel(10, 240));
  }
  g::close_graph();
}
BENCHMARK(BM_ClearAndPolyline100);

// A pop-up box of 40 x 23 text cells saved and put back; at 640x350 (8x14 cells) it
// fits the 16-bit image size, which at 640x480 it would not.
void BM_SaveRestore40x23Cells(benchmark::State& state) {
  enter(g::kVga, g::kVgaMed);
  const int x2 = 40 * 8 - 1, y2 = 23 * 14 - 1;
  std::vector<uint8_t> buf(g::image_size(0, 0, x2, y2));
  for (auto _ : state) {
    g::get_image(0, 0, x2, y2, buf.data(), buf.size());
    g::put_image(0, 0, buf.data(), buf.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buf.size()));
  g::close_graph();
}
BENCHMARK(BM_SaveRestore40x23Cells);

}  // namespace
