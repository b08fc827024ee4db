#include "platform/frontend/terminal/terminal_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/frontend/terminal/terminal_layout.h"

namespace {

using pc::Cell;
using pc::term::RowRange;
using pc::term::TerminalFrame;

TEST(TerminalFrameTest, OnlyChangedCellsAreDirty) {
  TerminalFrame shown, wanted;
  for (const RowRange& r : pc::term::diff_frames(shown, wanted)) EXPECT_TRUE(r.empty());

  wanted.at(3, 0).ch = 'x';
  wanted.at(10, 0).attr = 0x1E;  // an attribute alone counts as a change
  wanted.at(79, 24) = Cell{'z', 0x70};
  const auto d = pc::term::diff_frames(shown, wanted);
  EXPECT_EQ(d[0], (RowRange{3, 10}));
  EXPECT_EQ(d[24], (RowRange{79, 79}));
  for (int r = 1; r < 24; ++r) EXPECT_TRUE(d[r].empty()) << "row " << r;
}

TEST(TerminalFrameTest, SwitchingMonochromeRepaintsEverything) {
  TerminalFrame shown, wanted;
  wanted.mono = true;
  for (const RowRange& r : pc::term::diff_frames(shown, wanted)) EXPECT_EQ(r, (RowRange{0, 79}));
}

TEST(TerminalFrameTest, PointerInvertsTheColoursOfItsCell) {
  TerminalFrame f;
  f.at(20, 7) = Cell{'A', 0x1E};  // yellow on blue
  pc::term::overlay_pointer(f, 20, 7);
  EXPECT_EQ(f.at(20, 7), (Cell{'A', 0x69}));  // light blue on brown: both colours' low bits flipped
  pc::term::overlay_pointer(f, 80, 7);        // off the screen: nothing
  pc::term::overlay_pointer(f, -1, 0);
  EXPECT_EQ(f.at(0, 0), Cell{});
  EXPECT_EQ(f.at(79, 7), Cell{});
}

TEST(TerminalFrameTest, TextFrameCarriesPageAndCursor) {
  std::array<Cell, pc::kScreenCells> page{};
  page[5 * 80 + 2] = Cell{201, 0x1F};
  pc::CursorState cursor;
  cursor.col = 40;
  cursor.row = 25;
  TerminalFrame f;
  pc::term::compose_text_frame(page.data(), cursor, false, f);
  EXPECT_EQ(f.at(2, 5), (Cell{201, 0x1F}));
  EXPECT_EQ(f.cursor, pc::term::CursorLook::Underline);
  EXPECT_EQ(f.cursor_col, 40);
  EXPECT_EQ(f.cursor_row, 25);
  cursor.row = 26;  // placed below the screen: not drawn
  pc::term::compose_text_frame(page.data(), cursor, false, f);
  EXPECT_EQ(f.cursor, pc::term::CursorLook::Hidden);
}

TEST(TerminalLayoutTest, ScreenIsCentredOrTooSmall) {
  const struct {
    int lines, cols;
    bool fits;
    int top, left;
  } cases[] = {
      {25, 80, true, 0, 0}, {30, 100, true, 2, 10}, {26, 81, true, 0, 0},
      {25, 79, false, 0, 0}, {24, 80, false, 0, 0}, {0, 0, false, 0, 0},
  };
  for (const auto& c : cases) {
    const auto l = pc::term::layout_for(c.lines, c.cols);
    EXPECT_EQ(l.fits, c.fits) << c.cols << "x" << c.lines;
    EXPECT_EQ(l.top, c.top) << c.cols << "x" << c.lines;
    EXPECT_EQ(l.left, c.left) << c.cols << "x" << c.lines;
  }
}

// A plot takes the most whole cells in the screen's 80:25 proportions, centred.
TEST(TerminalLayoutTest, PlotGridGrowsWithTheTerminal) {
  const struct {
    int lines, cols;
    int columns, rows, top, left;
  } cases[] = {
      {25, 80, 80, 25, 0, 0},
      {50, 160, 160, 50, 0, 0},
      // 30 lines allow 96 columns (30 * 80 / 25); 100 columns would need 31.25 lines.
      {30, 100, 96, 30, 0, 2},
      // Wide and low: the lines decide, 25 of them give the 80x25 grid.
      {25, 200, 80, 25, 0, 60},
      // 60 lines and 150 columns: the columns decide, 150 * 25 / 80 = 46.875 -> 46 rows.
      {60, 150, 150, 46, 7, 0},
  };
  for (const auto& c : cases) {
    const auto l = pc::term::plot_layout_for(c.lines, c.cols);
    SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.lines));
    EXPECT_TRUE(l.fits);
    EXPECT_EQ(l.columns, c.columns);
    EXPECT_EQ(l.rows, c.rows);
    EXPECT_EQ(l.top, c.top);
    EXPECT_EQ(l.left, c.left);
  }
  EXPECT_FALSE(pc::term::plot_layout_for(24, 100).fits);  // as small as the text screen
}

}  // namespace
