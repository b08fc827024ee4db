#include <benchmark/benchmark.h>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/screen.h"

namespace {

// One look for input when nothing happens (the cost every polling loop pays).
void BM_IdlePump(benchmark::State& state) {
  for (auto _ : state) pc::pump_once();
}
BENCHMARK(BM_IdlePump);

// A full 80x25 screen written through the console, as a screen redraw does.
void BM_FullScreenWrite(benchmark::State& state) {
  pc::bios_set_video_mode(3);
  pc::console_init();
  const std::string line(80, 'x');
  for (auto _ : state) {
    pc::gotoxy(1, 1);
    for (int r = 1; r <= 24; ++r) pc::write(line);
    pc::write(std::string_view(line).substr(0, 79));
    benchmark::DoNotOptimize(pc::screen_generation());
  }
}
BENCHMARK(BM_FullScreenWrite);

}  // namespace
