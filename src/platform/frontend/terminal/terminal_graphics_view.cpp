#include "platform/frontend/terminal/terminal_graphics_view.h"

#include "platform/frontend/common/plot_cells.h"

namespace pc::term {
namespace {

// Curves, axes and markers as braille dots in their colours; the text the program
// wrote on the graphics screen (key line, headings, read-outs) as real characters on
// top, so every plot stays readable and its keys keep their labels.
class BrailleView final : public GraphicsView {
 public:
  void compose(const Framebuffer& fb, TerminalFrame& out) override {
    out.mono = false;
    out.cursor = CursorLook::Hidden;
    const std::vector<PlotCell> dots = render_plot_cells(fb, kScreenColumns, kScreenRows);
    for (int i = 0; i < kScreenCells; ++i) {
      const PlotCell& p = dots[i];
      out.cells[i] = Cell{' ', static_cast<uint8_t>((p.bg << 4) | p.fg)};
      out.unicode[i] = p.ch == U' ' ? 0 : p.ch;
    }
    for (int r = 0; r < kScreenRows && r < fb.text_rows; ++r)
      for (int c = 0; c < kScreenColumns && c < fb.text_cols; ++c) {
        const size_t i = static_cast<size_t>(r) * fb.text_cols + c;
        if (i >= fb.text_layer.size() || fb.text_layer[i].ch == 0) continue;
        // Graphics text has a colour and no background of its own.
        out.at(c, r) = Cell{fb.text_layer[i].ch, static_cast<uint8_t>(fb.text_layer[i].attr & 0x0F)};
        out.unicode[r * kScreenColumns + c] = 0;
      }
  }
};

}  // namespace

std::unique_ptr<GraphicsView> make_graphics_view() { return std::make_unique<BrailleView>(); }

}  // namespace pc::term
