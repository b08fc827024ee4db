#include "platform/frontend/terminal/terminal_graphics_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string row_text(const pc::term::TerminalFrame& f, int row0) {
  std::string s;
  for (int c = 0; c < pc::kScreenColumns; ++c) s += static_cast<char>(f.at(c, row0).ch);
  return s;
}

// A 640x480 screen: each of the 80x25 cells covers 8 x 19.2 pixels.
pc::Framebuffer vga_screen() {
  pc::Framebuffer fb;
  fb.active = true;
  fb.palette = pc::pc_palette();
  fb.pages.assign(1, std::vector<uint8_t>(640 * 480, 0));
  fb.text_layer.assign(static_cast<size_t>(fb.text_cols) * fb.text_rows, pc::Cell{0, 0});
  return fb;
}

TEST(TerminalGraphicsViewTest, DrawsThePlotInBrailleUnderTheProgramsText) {
  pc::Framebuffer fb = vga_screen();
  for (int x = 0; x < 640; ++x) fb.pages[0][100 * 640 + x] = 14;  // a yellow axis
  // The key line the program wrote on the graphics screen, in colour 15 (the layer's
  // attributes may carry a background nibble, which graphics text does not draw).
  const std::string key_line = "F10 Menu";
  for (size_t i = 0; i < key_line.size(); ++i)
    fb.text_layer[24 * 80 + 2 + i] = pc::Cell{static_cast<uint8_t>(key_line[i]), 0x7F};
  fb.text_layer[5 * 80 + 10] = pc::Cell{'x', 0x0C};  // text on the axis row wins
  pc::term::TerminalFrame f;
  f.cursor = pc::term::CursorLook::Block;
  pc::term::make_graphics_view()->compose(fb, f);
  EXPECT_EQ(row_text(f, 24).substr(2, key_line.size()), key_line);
  EXPECT_EQ(f.at(2, 24).attr, 0x0F);
  EXPECT_EQ(f.unicode_at(2, 24), 0u);
  // Pixel row 100 is in cell row 5 (96..115), its dot row (100 - 96) * 4 / 19 = 0.
  EXPECT_EQ(f.unicode_at(0, 5), U'\u2809');
  EXPECT_EQ(f.at(0, 5).attr, 0x0E);
  EXPECT_EQ(f.at(10, 5).ch, 'x');
  EXPECT_EQ(f.unicode_at(10, 5), 0u);
  EXPECT_EQ(f.unicode_at(0, 6), 0u);  // nothing drawn below
  EXPECT_EQ(f.cursor, pc::term::CursorLook::Hidden);
  EXPECT_FALSE(f.mono);
}

}  // namespace

namespace {

TEST(TerminalGraphicsViewTest, TheSettingChoosesThePlotStyleWithoutAsking) {
  setenv("KOVAL_TERMINAL_GRAPHICS", "sixel", 1);
  EXPECT_EQ(pc::term::choose_plot_style(), pc::term::PlotStyle::Sixel);
  setenv("KOVAL_TERMINAL_GRAPHICS", "braille", 1);
  EXPECT_EQ(pc::term::choose_plot_style(), pc::term::PlotStyle::Braille);
  unsetenv("KOVAL_TERMINAL_GRAPHICS");
  // Not a terminal here: nobody to ask, so braille.
  EXPECT_EQ(pc::term::choose_plot_style(), pc::term::PlotStyle::Braille);
}

TEST(TerminalGraphicsViewTest, SixelViewLeavesTheCellsBlank) {
  pc::Framebuffer fb;
  fb.active = true;
  fb.text_layer.assign(80 * 25, pc::Cell{'x', 0x0F});
  pc::term::TerminalFrame f;
  pc::term::make_graphics_view(pc::term::PlotStyle::Sixel)->compose(fb, f);
  EXPECT_EQ(f.at(0, 0), (pc::Cell{' ', 0x00}));
  EXPECT_EQ(f.cursor, pc::term::CursorLook::Hidden);
}

}  // namespace
