// Text drawn in pixels, noted for front ends that show characters: shown as text in the
// cells where it was drawn while its pixels stand, gone once something covers it, back
// when a saved image puts it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx_fixture.h"
#include "platform/framebuffer.h"
#include "platform/frontend/common/plot_cells.h"

namespace {

// 640x480 shown in 80x24 cells: a cell is 8x20 pixels.
constexpr int kCols = 80, kRows = 24;

// "12.5" as a program's own font draws it: 4 glyphs 6 pixels apart, each a block of
// 4x6 pixels in light green, from (x, y) on; then noted.
void draw_label(int x, int y, const char* text = "12.5", int colour = 10) {
  const int n = static_cast<int>(std::string(text).size());
  for (int k = 0; k < n; ++k)
    if (text[k] != ' ')
      for (int dy = 0; dy < 6; ++dy)
        for (int dx = 0; dx < 4; ++dx) pc::gfx::put_pixel(x + 6 * k + dx, y + dy, colour);
  pc::gfx::note_pixel_text(x, y, x + 6 * n - 3, y + 5, text, colour);
}

class PixelTextTest : public GfxTest {
 protected:
  static std::u32string row_text(const std::vector<pc::PlotCell>& cells, int row, int col, int n) {
    std::u32string s;
    for (int c = col; c < col + n; ++c) s += cells[static_cast<size_t>(row) * kCols + c].ch;
    return s;
  }
  static std::vector<pc::PlotCell> cells() {
    return pc::render_plot_cells(pc::framebuffer(), kCols, kRows);
  }
};

TEST_F(PixelTextTest, StandsAsCharactersCentredWhereItWasDrawnAndMakesNoDots) {
  // Box x 100..121, y 200..205: centre x 111 is cell 111/8 = 13.9, so the 4 characters
  // start at round(13.9 - 2) = 12; centre y 203 is row 203/20 = 10.
  draw_label(100, 200);
  const auto c = cells();
  EXPECT_EQ(row_text(c, 10, 11, 6), U" 12.5 ");
  EXPECT_EQ(c[10 * kCols + 12].fg, 10);
  // Its pixels are no dots: the cells around it stay empty.
  EXPECT_EQ(row_text(c, 9, 11, 6), U"      ");
  EXPECT_EQ(row_text(c, 11, 11, 6), U"      ");
}

TEST_F(PixelTextTest, BlanksAtItsEndsCoverNothing) {
  // "  7 " from x 300: 4 positions over the box 300..321, 5.5 pixels each; the 7 alone
  // at position 2 has the box 311..315 (300 + 2 * 5.5, 300 + 3 * 5.5 - 1), centre 313.5,
  // cell 39.2 - 0.5 -> 39. A dot at x 304 (cell 38) is outside it and stays.
  pc::gfx::put_pixel(38 * 8, 200, 14);
  draw_label(300, 200, "  7 ");
  const auto c = cells();
  EXPECT_EQ(c[10 * kCols + 39].ch, U'7');
  EXPECT_EQ(c[10 * kCols + 38].ch, U'\u2801');  // top-left dot
}

struct CoverCase {
  const char* name;
  void (*cover)();
};

const CoverCase kCovers[] = {
    {"a bar over it", [] { pc::gfx::bar(95, 195, 130, 210); }},
    {"a line through it", [] {
       pc::gfx::set_color(12);
       pc::gfx::line(90, 202, 140, 202);
     }},
    {"the same place drawn in the background colour", [] { draw_label(100, 200, "12.5", 0); }},
    {"another text over it", [] { draw_label(100, 200, "99.9", 10); }},
    {"the device cleared", [] { pc::gfx::clear_device(); }},
};

TEST_F(PixelTextTest, WhatCoversItEndsTheText) {
  for (const CoverCase& k : kCovers) {
    SCOPED_TRACE(k.name);
    pc::gfx::clear_device();
    draw_label(100, 200);
    ASSERT_EQ(row_text(cells(), 10, 12, 4), U"12.5");
    k.cover();
    EXPECT_NE(row_text(cells(), 10, 12, 4), U"12.5");
  }
}

TEST_F(PixelTextTest, ASavedImagePutBackBringsItBack) {
  draw_label(100, 200);
  std::vector<uint8_t> saved(pc::gfx::image_size(90, 190, 140, 215));
  ASSERT_TRUE(pc::gfx::get_image(90, 190, 140, 215, saved.data(), saved.size()));
  pc::gfx::bar(90, 190, 140, 215);  // a box opened over the plot
  ASSERT_NE(row_text(cells(), 10, 12, 4), U"12.5");
  ASSERT_TRUE(pc::gfx::put_image(90, 190, saved.data(), saved.size()));
  EXPECT_EQ(row_text(cells(), 10, 12, 4), U"12.5");
}

TEST_F(PixelTextTest, DrawnInAViewportItStandsWhereTheViewportPutsIt) {
  // Viewport from (200, 100): the label's box is 300..321 x 300..305 on the screen,
  // centre 311 -> cell 38.9 - 2 -> 37, row 303 / 20 = 15.
  pc::gfx::set_viewport(200, 100, 639, 479, true);
  draw_label(100, 200);
  EXPECT_EQ(row_text(cells(), 15, 37, 4), U"12.5");
}

TEST_F(PixelTextTest, OnlyTheShownPageShowsItsText) {
  // 640x350 with two pages: the label's middle y 203 is in row 203 * 24 / 350 = 13.9.
  pc::gfx::close_graph();
  enter(pc::gfx::kVga, pc::gfx::kVgaMed);
  pc::gfx::set_active_page(1);
  draw_label(100, 200);
  EXPECT_NE(row_text(cells(), 13, 12, 4), U"12.5");  // drawn on page 1, page 0 shown
  pc::gfx::set_visual_page(1);
  EXPECT_EQ(row_text(cells(), 13, 12, 4), U"12.5");
}

}  // namespace
