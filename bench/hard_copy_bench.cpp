// One hard copy of a drawn 640x480 screen into a printer file: the screen read inside
// the full-screen bracket, the dot-matrix stream built (about 38 KB) and sent byte by
// byte through the printer port, the job closed. And the decoder drawing it back.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/hard_copy.h"
#include "graphics/print_escp.h"
#include "graphics_bench_start.h"
#include "platform/gfx/graphics.h"
#include "printout/paper.h"
#include "printout/print_language.h"

namespace {

void draw_something() {
  pc::gfx::set_color(15);
  for (int i = 0; i < 640; i += 16) pc::gfx::line(i, 0, 639 - i, 479);
  pc::gfx::circle(320, 240, 200);
}

void BM_HardCopyVgaIntoAFile(benchmark::State& state) {
  graphics_start_once();
  draw_something();
  const std::string path = "/tmp/koval_bench_" + std::to_string(getpid()) + ".prn";
  setenv("KOVAL_PRINTER", path.c_str(), 1);
  for (auto _ : state) {
    std::remove(path.c_str());
    hard_copy(false, false, 4);
  }
  std::remove(path.c_str());
  unsetenv("KOVAL_PRINTER");
}
BENCHMARK(BM_HardCopyVgaIntoAFile)->Unit(benchmark::kMillisecond);

void BM_PrintoutDecodesAVgaCopy(benchmark::State& state) {
  graphics_start_once();
  draw_something();
  const std::vector<uint8_t> stream = escp_stream(print_image_capture(), PrintJob{false, false, 4});
  for (auto _ : state) {
    const PaperOutput paper = print_decode(stream, PrintLanguage::EscP);
    PaperRaster raster;
    std::string error;
    paper_render(paper.pages.at(0), true, raster, error);
    benchmark::DoNotOptimize(raster.ink.data());
  }
}
BENCHMARK(BM_PrintoutDecodesAVgaCopy)->Unit(benchmark::kMillisecond);

}  // namespace
