#include "platform/frontend/terminal/terminal_graphics_view.h"

#include <string>

#include "platform/frontend/common/frame_compose.h"
#include "platform/frontend/common/kitty_image.h"
#include "platform/frontend/common/plot_cells.h"
#include "platform/frontend/terminal/terminal_control.h"

namespace pc::term {
namespace {

// Terminals that keep their pixel size to themselves get the common 10x20-pixel cell.
constexpr int kGuessCellWidth = 10, kGuessCellHeight = 20;
// Our two image numbers in the terminal: each frame goes up under the other one before
// the old one is deleted, so the plot never flashes empty.
constexpr uint32_t kKittyImageIds[2] = {0x4B56, 0x4B57};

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

// A view that draws the framebuffer as one image over the 80x25 cells, which stay
// blank so that nothing shows through.
class PixelView : public GraphicsView {
 public:
  void compose(const Framebuffer& /*fb*/, TerminalFrame& out) override {
    out.cells.fill(Cell{' ', 0x00});
    out.unicode.fill(0);
    out.mono = false;
    out.cursor = CursorLook::Hidden;
  }
  bool shows_pixels() const override { return true; }

 protected:
  // Saves the cursor and moves it to the screen's top-left cell; restore_cursor after.
  static std::string at_top_left(const Layout& layout) {
    return "\0337\033[" + std::to_string(layout.top + 1) + ";" + std::to_string(layout.left + 1) +
           "H";
  }
  static constexpr const char* restore_cursor = "\0338";
};

class SixelView final : public PixelView {
 public:
  void after_draw(const Framebuffer& fb, const Layout& layout, int fd) override {
    int px_w = 0, px_h = 0;
    terminal_pixel_size(px_w, px_h);
    // Fit the image to the 80x25 cells.
    const int cell_w = layout.cols > 0 && px_w > 0 ? px_w / layout.cols : kGuessCellWidth;
    const int cell_h = layout.lines > 0 && px_h > 0 ? px_h / layout.lines : kGuessCellHeight;
    compose_graphics_indexed(frame_, fb);
    const std::string image = sixel_encode(frame_, cell_w * kScreenColumns, cell_h * kScreenRows);
    write_control(fd, at_top_left(layout) + image + restore_cursor);
  }

 private:
  IndexedFrame frame_;
};

// The terminal scales the image to the cell block itself, so the frame goes at its own
// size, whatever the terminal's cells measure.
class KittyView final : public PixelView {
 public:
  void after_draw(const Framebuffer& fb, const Layout& layout, int fd) override {
    compose_graphics(frame_, fb);
    const int next = shown_ < 0 ? 0 : 1 - shown_;
    KittyPlacement placement;
    placement.id = kKittyImageIds[next];
    placement.cols = kScreenColumns;
    placement.rows = kScreenRows;
    std::string out = at_top_left(layout) + kitty_show(frame_, placement) + restore_cursor;
    if (shown_ >= 0) out += kitty_delete(kKittyImageIds[shown_]);
    write_control(fd, out);
    shown_ = next;
  }

  void leave(int fd) override {
    if (shown_ < 0) return;
    write_control(fd, kitty_delete(kKittyImageIds[shown_]));
    shown_ = -1;
  }

 private:
  ComposedFrame frame_;
  int shown_ = -1;  // index of the image on the terminal, -1 for none
};

}  // namespace

std::unique_ptr<GraphicsView> make_graphics_view(PlotStyle style) {
  switch (style) {
    case PlotStyle::Sixel: return std::make_unique<SixelView>();
    case PlotStyle::Kitty: return std::make_unique<KittyView>();
    case PlotStyle::Braille: break;
  }
  return std::make_unique<BrailleView>();
}

}  // namespace pc::term
