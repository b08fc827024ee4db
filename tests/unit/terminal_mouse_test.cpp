#include "platform/frontend/terminal/terminal_mouse.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace {

using pc::term::DriverCell;
using pc::term::DriverEvent;
using pc::term::MouseReport;

MouseReport report(int line, int col, uint32_t bstate) { return pc::term::mouse_report(line, col, bstate); }

TEST(TerminalMouseTest, ReportsBecomeDriverEventsInTextCoordinates) {
  pc::term::MouseTranslator t;
  const auto layout = pc::term::layout_for(25, 80);
  const DriverCell text{8, 8};
  // Column 21, row 8 (1-based) is pixel (160, 56) of the driver's 640x200 space.
  EXPECT_EQ(t.translate(report(7, 20, BUTTON1_PRESSED), layout, text),
            (std::vector<DriverEvent>{{160, 56, 1}}));
  EXPECT_EQ(t.translate(report(9, 25, REPORT_MOUSE_POSITION), layout, text),
            (std::vector<DriverEvent>{{200, 72, 1}}));  // dragging keeps the button down
  EXPECT_EQ(t.translate(report(9, 25, BUTTON1_RELEASED), layout, text),
            (std::vector<DriverEvent>{{200, 72, 0}}));
  EXPECT_EQ(t.translate(report(24, 79, BUTTON3_PRESSED), layout, text),
            (std::vector<DriverEvent>{{632, 192, 2}}));
  EXPECT_EQ(t.translate(report(24, 79, BUTTON1_PRESSED), layout, text),
            (std::vector<DriverEvent>{{632, 192, 3}}));
  EXPECT_EQ(t.translate(report(24, 79, BUTTON3_RELEASED), layout, text),
            (std::vector<DriverEvent>{{632, 192, 1}}));
}

TEST(TerminalMouseTest, CentredScreenAndEdges) {
  pc::term::MouseTranslator t;
  const auto layout = pc::term::layout_for(29, 90);  // screen at line 2, column 5
  const DriverCell text{8, 8};
  EXPECT_EQ(t.translate(report(2, 5, BUTTON1_PRESSED), layout, text),
            (std::vector<DriverEvent>{{0, 0, 1}}));
  // Released beside the screen: held to its edge, and the button comes up.
  EXPECT_EQ(t.translate(report(1, 0, BUTTON1_RELEASED), layout, text),
            (std::vector<DriverEvent>{{0, 0, 0}}));
  // A press beside the screen hits nothing.
  EXPECT_TRUE(t.translate(report(28, 89, BUTTON1_PRESSED), layout, text).empty());
  EXPECT_EQ(t.buttons(), 0);
  // Nothing at all while the terminal is too small to show the screen.
  EXPECT_TRUE(t.translate(report(0, 0, BUTTON1_PRESSED), pc::term::layout_for(20, 70), text).empty());
}

TEST(TerminalMouseTest, GraphicsCellsAndOnePieceClicks) {
  pc::term::MouseTranslator t;
  const auto layout = pc::term::layout_for(25, 80);
  const DriverCell ega{8, 14};  // the graphics text console's cell on a 640x350 screen
  EXPECT_EQ(t.translate(report(3, 2, BUTTON1_CLICKED), layout, ega),
            (std::vector<DriverEvent>{{16, 42, 1}, {16, 42, 0}}));
  EXPECT_EQ(t.translate(report(3, 2, BUTTON3_CLICKED), layout, ega),
            (std::vector<DriverEvent>{{16, 42, 2}, {16, 42, 0}}));
}

// A 160x50 plot grid splits each 8x19 graphics text cell of a 640x480 screen into 2x2
// terminal cells: terminal cell (c, r) of the grid is driver pixel (c * 4, r * 9.5).
TEST(TerminalMouseTest, AFinerPlotGridGivesFinerPositions) {
  pc::term::MouseTranslator t;
  const auto layout = pc::term::plot_layout_for(50, 160);
  const DriverCell vga{8, 19};
  EXPECT_EQ(t.translate(report(49, 159, BUTTON1_PRESSED), layout, vga),
            (std::vector<DriverEvent>{{636, 465, 1}}));  // 159 * 4, 49 * 19 * 25 / 50 = 465.5
  EXPECT_EQ(t.translate(report(10, 21, BUTTON1_RELEASED), layout, vga),
            (std::vector<DriverEvent>{{84, 95, 0}}));
}

}  // namespace
