#include "platform/frontend/terminal/terminal_graphics_view.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string row_text(const pc::term::TerminalFrame& f, int row0) {
  std::string s;
  for (int c = 0; c < pc::kScreenColumns; ++c) s += static_cast<char>(f.at(c, row0).ch);
  return s;
}

TEST(TerminalGraphicsViewTest, ShowsTheProgramsTextAndSaysThePlotIsMissing) {
  pc::Framebuffer fb;
  fb.active = true;
  fb.text_layer.assign(static_cast<size_t>(fb.text_cols) * fb.text_rows, pc::Cell{0, 0});
  // The key line the program wrote on the graphics screen, in colour 15 (the layer's
  // attributes may carry a background nibble, which graphics text does not draw).
  const std::string key_line = "F10 Menu";
  for (size_t i = 0; i < key_line.size(); ++i)
    fb.text_layer[24 * 80 + 2 + i] = pc::Cell{static_cast<uint8_t>(key_line[i]), 0x7F};
  pc::term::TerminalFrame f;
  f.cursor = pc::term::CursorLook::Block;
  pc::term::make_graphics_view()->compose(fb, f);
  EXPECT_EQ(row_text(f, 24).substr(2, key_line.size()), key_line);
  EXPECT_EQ(f.at(2, 24).attr, 0x0F);
  EXPECT_EQ(f.at(0, 24), (pc::Cell{' ', 0x07}));  // cells without text are blank
  EXPECT_NE(row_text(f, 11).find("plot is not drawn"), std::string::npos);
  EXPECT_EQ(f.cursor, pc::term::CursorLook::Hidden);
  EXPECT_FALSE(f.mono);
}

}  // namespace
