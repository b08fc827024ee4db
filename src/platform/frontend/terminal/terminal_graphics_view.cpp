#include "platform/frontend/terminal/terminal_graphics_view.h"

#include <string>

#include "platform/frontend/common/plot_cells.h"
#include "platform/frontend/terminal/terminal_control.h"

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

// The image replaces the cells, which stay blank so that nothing shows through.
class SixelView final : public GraphicsView {
 public:
  void compose(const Framebuffer& /*fb*/, TerminalFrame& out) override {
    out.cells.fill(Cell{' ', 0x00});
    out.unicode.fill(0);
    out.mono = false;
    out.cursor = CursorLook::Hidden;
  }

  void after_draw(const Framebuffer& fb, const Layout& layout, int fd) override {
    int px_w = 0, px_h = 0;
    terminal_pixel_size(px_w, px_h);
    // Fit the image to the 80x25 cells; terminals that keep their pixel size to
    // themselves get the common 10x20-pixel cell.
    int cell_w = layout.cols > 0 && px_w > 0 ? px_w / layout.cols : 10;
    int cell_h = layout.lines > 0 && px_h > 0 ? px_h / layout.lines : 20;
    const std::string image = sixel_encode(fb, cell_w * kScreenColumns, cell_h * kScreenRows);
    const std::string at = "\0337\033[" + std::to_string(layout.top + 1) + ";" +
                           std::to_string(layout.left + 1) + "H";
    write_control(fd, at + image + "\0338");
  }
};

}  // namespace

std::unique_ptr<GraphicsView> make_graphics_view(PlotStyle style) {
  if (style == PlotStyle::Sixel) return std::make_unique<SixelView>();
  return std::make_unique<BrailleView>();
}

}  // namespace pc::term
