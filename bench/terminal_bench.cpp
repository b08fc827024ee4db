// What the terminal front end sends for typical screen changes: bytes per frame (the
// "bytes" counter) and the time to compute and write them, on a curses screen that
// writes into a file (xterm-256color, 80x25).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "platform/frontend/terminal/terminal_offscreen.h"
#include "platform/frontend/terminal/terminal_renderer.h"

namespace {

using pc::Cell;
using pc::term::OffscreenTerminal;
using pc::term::Renderer;
using pc::term::TerminalFrame;

constexpr const char* kTerminal = "xterm-256color";
constexpr int kMenuCol = 22, kMenuRow = 5, kMenuWidth = 34, kEntries = 6;

void text(TerminalFrame& f, int col, int row, std::string_view s, uint8_t attr) {
  for (size_t i = 0; i < s.size(); ++i) f.at(col - 1 + static_cast<int>(i), row - 1) = Cell{static_cast<uint8_t>(s[i]), attr};
}

// A double-line box over columns c1..c2 and rows r1..r2, filled with blanks.
void box(TerminalFrame& f, int c1, int r1, int c2, int r2, uint8_t attr) {
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) {
      uint8_t ch = ' ';
      if (r == r1 || r == r2) ch = 205;
      if (c == c1 || c == c2) ch = 186;
      if (r == r1) ch = c == c1 ? 201 : c == c2 ? 187 : ch;
      if (r == r2) ch = c == c1 ? 200 : c == c2 ? 188 : ch;
      f.at(c - 1, r - 1) = Cell{ch, attr};
    }
}

// The main menu as the program draws it: a blue body with a title, a menu box with
// one entry highlighted, and the key line.
TerminalFrame menu_screen(int selected) {
  TerminalFrame f;
  for (Cell& c : f.cells) c = Cell{' ', 0x1F};
  text(f, 30, 2, "Linear control systems", 0x1F);
  box(f, kMenuCol - 2, kMenuRow - 1, kMenuCol + kMenuWidth + 1, kMenuRow + 2 * kEntries, 0x7F);
  for (int e = 1; e <= kEntries; ++e) {
    const uint8_t attr = e == selected ? 0x20 : 0x70;
    char entry[kMenuWidth + 1];
    std::snprintf(entry, sizeof entry, " %d  Menu entry%*s", e, kMenuWidth - 14, "");
    text(f, kMenuCol, kMenuRow + 2 * (e - 1) + 1, entry, attr);
  }
  for (int c = 1; c <= 80; ++c) f.at(c - 1, 24) = Cell{' ', 0x70};
  text(f, 2, 25, "F1", 0x74);
  text(f, 5, 25, "Help", 0x70);
  text(f, 12, 25, "Esc", 0x74);
  text(f, 16, 25, "Back", 0x70);
  f.cursor = pc::term::CursorLook::Hidden;
  return f;
}

// A message box over the menu (columns 16..64, rows 13..21) with its shadow.
TerminalFrame with_popup(TerminalFrame f) {
  for (int r = 14; r <= 22; ++r) f.at(64, r - 1).attr = 0x08;
  for (int c = 17; c <= 65; ++c) f.at(c - 1, 21).attr = 0x08;
  box(f, 16, 13, 64, 21, 0x7F);
  text(f, 34, 13, " File not found ", 0x7F);
  return f;
}

void BM_TerminalFirstScreen(benchmark::State& state) {
  const TerminalFrame menu = menu_screen(1);
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OffscreenTerminal term(kTerminal, 25, 80);
    if (!term.ok()) {
      state.SkipWithError("no xterm-256color terminfo");
      break;
    }
    Renderer renderer(Renderer::detect_depth(), term.fd());
    state.ResumeTiming();
    renderer.draw(menu, pc::term::layout_for(25, 80));
    bytes += static_cast<double>(term.take_output().size());
  }
  state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TerminalFirstScreen);

// One screen change: the frame before is drawn untimed, then the frame after.
void measure_change(benchmark::State& state, const TerminalFrame& before, const TerminalFrame& after) {
  OffscreenTerminal term(kTerminal, 25, 80);
  if (!term.ok()) {
    state.SkipWithError("no xterm-256color terminfo");
    return;
  }
  Renderer renderer(Renderer::detect_depth(), term.fd());
  const auto layout = pc::term::layout_for(25, 80);
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    renderer.draw(before, layout);
    term.take_output();
    state.ResumeTiming();
    renderer.draw(after, layout);
    bytes += static_cast<double>(term.take_output().size());
  }
  state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}

void BM_TerminalMenuHighlightMove(benchmark::State& state) {
  measure_change(state, menu_screen(3), menu_screen(4));
}
BENCHMARK(BM_TerminalMenuHighlightMove);

void BM_TerminalPopupOpen(benchmark::State& state) {
  const TerminalFrame closed = menu_screen(2);
  measure_change(state, closed, with_popup(closed));
}
BENCHMARK(BM_TerminalPopupOpen);

}  // namespace
