// The front ends on the 640x480 graphics screen: frames a second of composing and
// showing a plot that did not change and one whose every pixel changed (the window's
// compose, its SDL upload under the display-less driver, the terminal's braille cells
// through curses), and the bytes one plot frame costs the terminal in each plot style
// (the "bytes" counter).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/frontend/common/frame_compose.h"
#include "platform/frontend/common/kitty_image.h"
#include "platform/frontend/common/plot_cells.h"
#include "platform/frontend/terminal/terminal_graphics_view.h"
#include "platform/frontend/terminal/terminal_offscreen.h"
#include "platform/frontend/terminal/terminal_renderer.h"

#if __has_include(<SDL2/SDL.h>)
#include <SDL2/SDL.h>

#include "platform/frontend/sdl/sdl_screen.h"
#define HAVE_SDL 1
#endif

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr const char* kTerminal = "xterm-256color";
// The sixel image for a terminal with 10x20-pixel cells.
constexpr int kSixelWidth = 800, kSixelHeight = 500;

void put(pc::Framebuffer& fb, int x, int y, uint8_t colour) {
  if (x >= 0 && x < fb.width && y >= 0 && y < fb.height) fb.pages[0][y * fb.width + x] = colour;
}

// A plot as the program draws one: a white frame, a dotted grid, a yellow curve and a
// key line of graphics text on black.
pc::Framebuffer plot_screen() {
  pc::Framebuffer fb;
  fb.active = true;
  fb.width = kWidth;
  fb.height = kHeight;
  fb.palette = pc::pc_palette();
  fb.pages.assign(1, std::vector<uint8_t>(kWidth * kHeight, 0));
  fb.text_layer.assign(static_cast<size_t>(fb.text_cols) * fb.text_rows, pc::Cell{0, 0});
  fb.cell_height = 19;
  const int left = 40, right = 620, top = 20, bottom = 440;
  for (int x = left; x <= right; ++x) put(fb, x, top, 15), put(fb, x, bottom, 15);
  for (int y = top; y <= bottom; ++y) put(fb, left, y, 15), put(fb, right, y, 15);
  for (int gx = left + 58; gx < right; gx += 58)
    for (int y = top; y <= bottom; y += 4) put(fb, gx, y, 7);
  for (int gy = top + 42; gy < bottom; gy += 42)
    for (int x = left; x <= right; x += 4) put(fb, x, gy, 7);
  for (int x = left; x <= right; ++x)
    put(fb, x, 230 - static_cast<int>(180 * std::sin((x - left) / 60.0)), 14);
  const std::string keys = " F1 Help  P Print  Esc Back";
  for (size_t i = 0; i < keys.size(); ++i) {
    fb.text_layer[24 * 80 + i] = pc::Cell{static_cast<uint8_t>(keys[i]), 0x0F};
    for (int y = 456; y < 472; y += 3) put(fb, static_cast<int>(i) * 8 + 2, y, 15);
  }
  return fb;
}

// The same plot with every pixel in another colour.
pc::Framebuffer changed_everywhere(pc::Framebuffer fb) {
  for (uint8_t& p : fb.pages[0]) p = static_cast<uint8_t>((p + 1) & 15);
  return fb;
}

// Frame 0 or the other one: "unchanged" shows the same frame every time, "changed"
// alternates between two that differ in every pixel.
struct FramePair {
  pc::Framebuffer a = plot_screen(), b = changed_everywhere(plot_screen());
  const pc::Framebuffer& at(bool changed, int64_t i) const { return changed && (i & 1) ? b : a; }
};

void set_label(benchmark::State& state) { state.SetLabel(state.range(0) ? "changed" : "unchanged"); }

void BM_WindowCompose(benchmark::State& state) {
  const FramePair frames;
  pc::ComposedFrame out;
  int64_t i = 0;
  for (auto _ : state) {
    pc::compose_graphics(out, frames.at(state.range(0), i++));
    benchmark::DoNotOptimize(out.rgb.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
  set_label(state);
}
BENCHMARK(BM_WindowCompose)->Arg(0)->Arg(1);

#ifdef HAVE_SDL
// Compose, upload and present into a 960x720 window of SDL's software renderer.
void BM_WindowPresent(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  {
    pc::SdlScreen screen;
    if (!screen.open("bench", 960, 720)) {
      state.SkipWithError("no window under the dummy video driver");
    } else {
      const FramePair frames;
      pc::ComposedFrame out;
      int64_t i = 0;
      for (auto _ : state) {
        pc::compose_graphics(out, frames.at(state.range(0), i++));
        screen.present(out);
      }
      state.counters["fps"] =
          benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  set_label(state);
}
BENCHMARK(BM_WindowPresent)->Arg(0)->Arg(1);
#endif

// Braille cells composed and drawn by curses into a file; "bytes" is what one frame
// sends after the one before it.
void BM_TerminalBraille(benchmark::State& state) {
  pc::term::OffscreenTerminal term(kTerminal, 25, 80);
  if (!term.ok()) {
    state.SkipWithError("no xterm-256color terminfo");
    return;
  }
  pc::term::Renderer renderer(pc::term::Renderer::detect_depth(), term.fd());
  const auto layout = pc::term::layout_for(25, 80);
  auto view = pc::term::make_graphics_view(pc::term::PlotStyle::Braille);
  const FramePair frames;
  pc::term::TerminalFrame frame;
  view->compose(frames.a, frame);
  renderer.draw(frame, layout);
  term.take_output();
  double bytes = 0;
  int64_t i = 1;
  for (auto _ : state) {
    view->compose(frames.at(state.range(0), i++), frame);
    renderer.draw(frame, layout);
    bytes += static_cast<double>(term.take_output().size());
  }
  state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(i - 1), benchmark::Counter::kIsRate);
  set_label(state);
}
BENCHMARK(BM_TerminalBraille)->Arg(0)->Arg(1);

// One whole plot frame in each style, as the terminal receives it from nothing.
void BM_PlotFrameBraille(benchmark::State& state) {
  const pc::Framebuffer fb = plot_screen();
  auto view = pc::term::make_graphics_view(pc::term::PlotStyle::Braille);
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    pc::term::OffscreenTerminal term(kTerminal, 25, 80);
    if (!term.ok()) {
      state.SkipWithError("no xterm-256color terminfo");
      break;
    }
    pc::term::Renderer renderer(pc::term::Renderer::detect_depth(), term.fd());
    state.ResumeTiming();
    pc::term::TerminalFrame frame;
    view->compose(fb, frame);
    renderer.draw(frame, pc::term::layout_for(25, 80));
    bytes += static_cast<double>(term.take_output().size());
  }
  state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlotFrameBraille);

void BM_PlotFrameSixel(benchmark::State& state) {
  const pc::Framebuffer fb = plot_screen();
  pc::IndexedFrame image;
  double bytes = 0;
  for (auto _ : state) {
    pc::compose_graphics_indexed(image, fb);
    bytes += static_cast<double>(pc::sixel_encode(image, kSixelWidth, kSixelHeight).size());
  }
  state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlotFrameSixel);

// Kitty with zlib (what the view sends) and without.
void BM_PlotFrameKitty(benchmark::State& state) {
  const pc::Framebuffer fb = plot_screen();
  pc::ComposedFrame frame;
  pc::KittyPlacement placement;
  placement.compress = state.range(0) != 0;
  double bytes = 0;
  for (auto _ : state) {
    pc::compose_graphics(frame, fb);
    bytes += static_cast<double>(pc::kitty_show(frame, placement).size());
  }
  state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
  state.SetLabel(placement.compress ? "zlib" : "raw");
}
BENCHMARK(BM_PlotFrameKitty)->Arg(1)->Arg(0);

}  // namespace
