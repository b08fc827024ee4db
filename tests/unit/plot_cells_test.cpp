#include "platform/frontend/common/plot_cells.h"

#include <gtest/gtest.h>

namespace {

// A blank screen of width x height pixels whose graphics text has cols x rows cells.
pc::Framebuffer blank_screen(int width, int height, int cols, int rows) {
  pc::Framebuffer fb;
  fb.width = width;
  fb.height = height;
  fb.palette = pc::pc_palette();
  fb.pages.assign(1, std::vector<uint8_t>(static_cast<size_t>(width) * height, 0));
  fb.text_cols = cols;
  fb.text_rows = rows;
  fb.cell_width = width / cols;
  fb.cell_height = height / rows;
  fb.text_layer.assign(static_cast<size_t>(cols) * rows, pc::Cell{0, 0});
  return fb;
}

// An 80x50-pixel screen shown in 40x10 cells: each cell covers 2x5 pixels.
pc::Framebuffer small_screen() { return blank_screen(80, 50, 40, 10); }

TEST(PlotCellsTest, AHorizontalLineBecomesBrailleDotsInItsCells) {
  pc::Framebuffer fb = small_screen();
  for (int x = 10; x < 20; ++x) fb.pages[0][0 * 80 + x] = 14;  // top pixel row, yellow
  auto cells = pc::render_plot_cells(fb, 40, 10);
  // Pixel row 0 is the top dot row: dots 1 and 4 (bits 0x01 | 0x08).
  for (int c = 5; c < 10; ++c) {
    EXPECT_EQ(cells[c].ch, U'\u2809') << c;
    EXPECT_EQ(cells[c].fg, 14);
  }
  EXPECT_EQ(cells[4].ch, U' ');
  EXPECT_EQ(cells[10].ch, U' ');
  EXPECT_EQ(cells[40 + 5].ch, U' ');  // the next cell row is empty
}

TEST(PlotCellsTest, TextLayerCharactersWinOverDots) {
  pc::Framebuffer fb = small_screen();
  for (int x = 0; x < 80; ++x) fb.pages[0][49 * 80 + x] = 15;
  fb.text_layer[9 * 40 + 3] = pc::Cell{'F', 0x0C};
  auto cells = pc::render_plot_cells(fb, 40, 10);
  EXPECT_EQ(cells[9 * 40 + 3].ch, U'F');
  EXPECT_EQ(cells[9 * 40 + 3].fg, 12);
  EXPECT_EQ(cells[9 * 40 + 4].ch, U'\u28C0');  // bottom dot row: dots 7 and 8
}

// Text rows of 19 pixels shown in terminal rows of 20: the top line of the second text
// row lies in the first terminal row. Under a character it is the character's own
// stroke and must not stand as a dot above it; elsewhere it is a curve and must.
TEST(PlotCellsTest, GlyphStrokesStayInTheirCharacterCell) {
  pc::Framebuffer fb = blank_screen(16, 40, 2, 2);
  fb.cell_height = 19;  // two spare pixel lines at the bottom, as 25 rows of 19 on 480
  fb.text_layer[1 * 2 + 0] = pc::Cell{'t', 0x0F};
  for (int x = 0; x < 16; ++x) fb.pages[0][19 * 16 + x] = 15;
  auto cells = pc::render_plot_cells(fb, 2, 2);
  EXPECT_EQ(cells[0].ch, U' ') << "a stroke of the 't' below";
  EXPECT_EQ(cells[1].ch, U'\u28C0') << "a curve: bottom dot row";
  EXPECT_EQ(cells[2].ch, U't');
}

TEST(PlotCellsTest, AClearedScreenLeavesNoStaleText) {
  pc::Framebuffer fb = small_screen();
  fb.text_layer[0] = pc::Cell{'X', 0x0F};
  fb.text_layer[0] = pc::Cell{0, 0};  // what clearing the viewport leaves
  auto cells = pc::render_plot_cells(fb, 40, 10);
  EXPECT_EQ(cells[0].ch, U' ');
}

TEST(PlotCellsTest, SixelHasTheRasterSizeAndOneBandPerSixRows) {
  pc::IndexedFrame image{80, 50, std::vector<uint8_t>(80 * 50, 0), pc::pc_palette()};
  image.px[0] = 15;
  std::string s = pc::sixel_encode(image, 160, 50);
  EXPECT_EQ(s.rfind("\033Pq\"1;1;160;50", 0), 0u);
  EXPECT_EQ(s.substr(s.size() - 2), "\033\\");
  size_t bands = 0;
  for (char ch : s) bands += ch == '-';
  EXPECT_EQ(bands, 9u);  // 50 rows in bands of six
  // The white pixel at (0,0) doubled horizontally: two columns with bit 0, '@'.
  EXPECT_NE(s.find("#15@@"), std::string::npos);
}

}  // namespace
