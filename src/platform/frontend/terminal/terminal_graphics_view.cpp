#include "platform/frontend/terminal/terminal_graphics_view.h"

#include <string_view>

namespace pc::term {
namespace {

constexpr uint8_t kNoticeAttr = 0x70;  // black on light grey, like the program's boxes

class TextLayerNotice final : public GraphicsView {
 public:
  void compose(const Framebuffer& fb, TerminalFrame& out) override {
    out.cells.fill(Cell{' ', 0x07});
    out.mono = false;
    out.cursor = CursorLook::Hidden;
    for (int r = 0; r < kScreenRows && r < fb.text_rows; ++r)
      for (int c = 0; c < kScreenColumns && c < fb.text_cols; ++c) {
        const size_t i = static_cast<size_t>(r) * fb.text_cols + c;
        if (i >= fb.text_layer.size() || fb.text_layer[i].ch == 0) continue;
        // Graphics text has a colour and no background of its own.
        out.at(c, r) = Cell{fb.text_layer[i].ch, static_cast<uint8_t>(fb.text_layer[i].attr & 0x0F)};
      }
    put_centred(out, 11, " The plot is not drawn in this terminal. ");
    put_centred(out, 12, " Its keys work as usual; a window shows plots. ");
  }

 private:
  static void put_centred(TerminalFrame& out, int row0, std::string_view text) {
    const int left = (kScreenColumns - static_cast<int>(text.size())) / 2;
    for (size_t i = 0; i < text.size(); ++i)
      out.at(left + static_cast<int>(i), row0) = Cell{static_cast<uint8_t>(text[i]), kNoticeAttr};
  }
};

}  // namespace

std::unique_ptr<GraphicsView> make_graphics_view() { return std::make_unique<TextLayerNotice>(); }

}  // namespace pc::term
