#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "graphics/axes.h"
#include "graphics/curves.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_windows.h"
#include "plot_fixture.h"

namespace {

using plot_test::GraphicsFixture;
using plot_test::glyph_fill;

class PlotDrawingTest : public GraphicsFixture {
 protected:
  void SetUp() override {
    GraphicsFixture::SetUp();
    start("9 2 VGA 640 x 480");
    plot_color_set(15);
  }
};

// A 4x6 glyph with only its top-left and bottom-right font pixels set: row 0 is the low
// nibble of the third byte, row 5 the high nibble of the first; a nibble's top bit is
// column 0.
void small_glyph_corners(uint8_t ch) {
  unsigned char* g = small_font + 3 * (ch - 32);
  g[0] = 0x10;
  g[1] = 0x00;
  g[2] = 0x08;
}

TEST_F(PlotDrawingTest, SmallTextPlacesFontPixelsAroundTheBaseRow) {
  small_glyph_corners('A');
  small_text_draw("AA", 2, 20, 10);
  // Scale 2: row 0 covers pixel rows 20 + 2 * (0 - 2) + 1 .. 20 + 2 * (0 - 1), i.e.
  // 17..18, column 0 pixels 10..11; row 5 covers rows 27..28, column 3 pixels 16..17.
  EXPECT_EQ(lit_in_rect(10, 17, 11, 18), 4);
  EXPECT_EQ(lit_in_rect(16, 27, 17, 28), 4);
  // The second character starts 6 x 2 pixels further.
  EXPECT_EQ(lit_in_rect(22, 17, 23, 18), 4);
  EXPECT_EQ(lit_in_rect(28, 27, 29, 28), 4);
  EXPECT_EQ(lit_in_rect(0, 0, 100, 100), 16);
}

TEST_F(PlotDrawingTest, SmallTextSymbolsAndTheirAdvance) {
  small_glyph_corners('A');
  std::memset(small_font + 3 * ('B' - 32), 0, 3);
  struct Case {
    const char* text;
    int lit_symbol;  // pixels of the symbol
    int next_px;     // where the following 'A' starts
  };
  // From (10, 20) at scale 1: a square outline (10, 19)-(12, 21), the same filled, the
  // filled one at size 2: (10, 19)-(14, 23); an unknown symbol draws nothing; a single
  // pixel marker does not exist in the text, so digit 9 only moves on by 3.
  const Case cases[] = {
      {"\x1b" "3A", 8, 13},
      {"\x1b" "4A", 9, 13},
      {"\x1b" "4@2A", 25, 16},
      {"\x1b" "9A", 0, 13},
  };
  for (const Case& c : cases) {
    pc::gfx::clear_device();
    small_text_draw(c.text, 1, 20, 10);
    EXPECT_EQ(lit_in_rect(10, 19, c.next_px - 1, 23), c.lit_symbol) << c.text;
    // The glyph's top-left font pixel: row 0 is pixel row 19 at scale 1.
    EXPECT_EQ(pixel(c.next_px, 19), 15) << c.text;
    EXPECT_EQ(lit_in_rect(0, 0, 100, 100), c.lit_symbol + 2) << c.text;
  }
  pc::gfx::clear_device();
  small_text_draw("A\x1b", 1, 20, 10);  // a trailing escape stands for nothing
  EXPECT_EQ(lit_in_rect(0, 0, 100, 100), 2);
}

TEST_F(PlotDrawingTest, MarkersAreSolidAndLeaveTheLineStyle) {
  plot_line_style_set(kStyleDotted);
  struct Case {
    int kind, size, lit;
  };
  // plus: (47,50)-(55,50) and (50,47)-(50,54); square: the outline of 5x5; filled: 25;
  // a single pixel.
  const Case cases[] = {{1, 3, 9 + 8 - 1}, {3, 2, 16}, {4, 2, 25}, {9, 5, 1}, {0, 5, 0}};
  for (const Case& c : cases) {
    pc::gfx::clear_device();
    marker_draw(c.kind, c.size, 50, 50);
    EXPECT_EQ(lit_in_rect(30, 30, 70, 70), c.lit) << c.kind;
  }
  pc::gfx::clear_device();
  marker_draw(1, 3, 50, 50);
  EXPECT_EQ(pixel(55, 50), 15);
  EXPECT_EQ(pixel(56, 50), 0);
  EXPECT_EQ(pixel(50, 54), 15);
  EXPECT_EQ(pixel(50, 55), 0);
  EXPECT_EQ(pc::gfx::get_line_settings().style, pc::gfx::kDottedLine);
}

// A decade axis from 10^-1 to 10^3 in a window 600 pixels wide (columns 0 to 74) and
// 300 high: the horizontal axis at y = 286, decade ticks at 33, 172, 311 and 450.
TEST_F(PlotDrawingTest, DecadeAxisTicksLabelsAndMinorTicks) {
  window_reset(1, 0, 0, 74, 300);
  world_define(1, std::log(0.1), 10, std::log(1000.0), -10);
  world_select(1);
  window_select(1);
  axes_draw_unlabelled(kAxisDecades, kAxisLinear, 0, 0, 0, 0, kNoZeroLine, kNoZeroLine, false);
  const int oy = 286;
  for (int p : {33, 172, 311, 450}) {
    EXPECT_EQ(pixel(p, oy - 5), 15) << p;
    EXPECT_EQ(pixel(p, oy + 4), 15) << p;
    EXPECT_EQ(pixel(p, oy + 5), 0) << p;
    EXPECT_GT(lit_in_rect(p - 8, oy + 5, p + 20, oy + 11), 0) << p;  // "10" and exponent
  }
  EXPECT_EQ(lit_in_rect(585, 0, 599, 300), 0);  // no tick for 10^3 at 589
  // Density 2: minor ticks for 2, 4, 6, 8 at 33 + round(0.301 * 139) = 75, 117, 141, 159;
  // they reach to oy + 3, and only 2 and 6 carry their digit.
  for (int p : {75, 117, 141, 159}) {
    EXPECT_EQ(pixel(p, oy - 5), 15) << p;
    EXPECT_EQ(pixel(p, oy + 3), 15) << p;
    EXPECT_EQ(pixel(p, oy + 4), 0) << p;
  }
  EXPECT_GT(lit_in_rect(73, oy + 5, 76, oy + 10), 0);
  EXPECT_EQ(lit_in_rect(115, oy + 5, 118, oy + 10), 0);
  EXPECT_TRUE(axes_area_mark);

  // Points at 10^-1, 1 and 10 go into the axes area and meet their ticks.
  PointArray p;
  p.point(1) = {static_cast<float>(std::log(0.1)), 0};
  p.point(2) = {0, 0};
  p.point(3) = {static_cast<float>(std::log(10.0)), 0};
  plot_color_set(14);
  curve_draw(p, 1, -3, -9, 0, 0);
  // The zero of the vertical scale (step 20 in 280 pixels: 27 pixels a step, the zero
  // five steps above the first tick at oy - 1) is at y = 286 - 1 - 135 = 150.
  for (int x : {33, 172, 311}) EXPECT_EQ(pixel(x, 150), 14) << x;
  for (int x : {172, 311}) {
    EXPECT_EQ(pixel(x - 1, 150), 0) << x;
    EXPECT_EQ(pixel(x + 1, 150), 0) << x;
  }
  EXPECT_FALSE(axes_area_mark);
  EXPECT_EQ(plot_windows[1].left, 0);
  EXPECT_EQ(plot_windows[1].bottom, 300);
}

// A rounded linear axis pair, worked out by hand: window 600 x 200, world x 0..10,
// y 10 (top) .. -10. Vertical: 17 pixels a step of 2, the first tick at y = 185;
// horizontal: 55 pixels a unit, ticks at 33 + 55 q while below 599 - 41.
TEST_F(PlotDrawingTest, RoundedLinearAxes) {
  window_reset(1, 0, 0, 74, 200);
  world_define(1, 0, 10, 10, -10);
  world_select(1);
  window_select(1);
  axes_draw(kAxisLinear, kAxisLinear, 0, 0, 0, 0, kStyleSolid, kStyleSolid, false, "sec  ",
            "     ");
  const int oy = 186;
  for (int q = 0; q <= 10; ++q) {
    const int z = oy - 1 - 17 * q;
    EXPECT_EQ(pixel(37, z), 15) << q;
    EXPECT_EQ(pixel(28, z), 15) << q;
    if (q != 5) {
      EXPECT_EQ(pixel(38, z), 0) << q;  // the zero line runs on at q = 5
    }
    // Even ticks and the zero tick (q = 5) carry a label left of the axis.
    const bool labelled = q % 2 == 0 || q == 5;
    EXPECT_EQ(lit_in_rect(0, z - 3, 26, z + 2) > 0, labelled) << q;
  }
  for (int q = 0; q <= 9; ++q) {
    const int px = 33 + 55 * q;
    EXPECT_EQ(pixel(px, oy - 5), 15) << q;
    EXPECT_EQ(pixel(px, oy + 4), 15) << q;
  }
  EXPECT_EQ(pixel(583, oy + 3), 0);  // tick 10 lies beyond m - 41
  // The zero lines: y = 0 is the row of the zero tick, x = 0 one pixel into the area.
  EXPECT_EQ(pixel(300, oy - 1 - 17 * 5), 15);
  EXPECT_EQ(pixel(33, 50), 15);
  EXPECT_EQ(pixel(34, 50), 0);
  // The axes world: x from -1/55, 55 pixels a unit; y from 11.0588 down to -10.1176.
  EXPECT_NEAR(axes_world.x1, -1.0 / 55, 1e-12);
  EXPECT_NEAR(axes_world.x2, 10.0, 1e-12);
  EXPECT_NEAR(axes_world.y1, 1880.0 / 170, 1e-12);
  EXPECT_NEAR(axes_world.y2, -1720.0 / 170, 1e-12);
}

TEST_F(PlotDrawingTest, SmallAxesDrawOnlyTheAxisLines) {
  // 54 pixels high: oy - 6 = 34 leaves no room for scales.
  window_reset(1, 0, 0, 74, 54);
  world_define(1, 0, 1, 1, 0);
  world_select(1);
  window_select(1);
  axes_draw(kAxisLinear, kAxisLinear, 0, 0, 0, 0, kNoZeroLine, kNoZeroLine, false, "abcde",
            "abcde");
  const int oy = 40, xr = 583;
  EXPECT_EQ(lit_in_rect(0, 0, 599, 54), (oy - 6 + 1) + (xr + 1 - 32 + 1) - 1);
  EXPECT_EQ(pixel(28, oy), 0);
  EXPECT_EQ(current_world.x2, 1);  // the world is not adjusted
}

TEST_F(PlotDrawingTest, CurvesClipOnlyWhenAsked) {
  axes_area_mark = false;
  window_reset(1, 10, 100, 30, 200);  // pixels 80..247
  world_define(1, 0, 0, 1, 1);
  world_select(1);
  window_select(1);
  PointArray p;
  p.point(1) = {-1, 0.5f};
  p.point(2) = {0.5f, 0.5f};
  p.point(3) = {2, 0.5f};
  curve_draw(p, 1, -3, 0, 0, 0);
  EXPECT_EQ(pixel(100, 150), 15);
  EXPECT_EQ(pixel(70, 150), 0);
  EXPECT_EQ(pixel(260, 150), 0);
  curve_draw(p, 1, 3, 0, 0, 0);
  EXPECT_EQ(pixel(70, 150), 15);
  EXPECT_EQ(pixel(260, 150), 15);
}

TEST_F(PlotDrawingTest, SticksGoToTheZeroLineOrTheScreenBottom) {
  axes_area_mark = false;
  window_reset(1, 10, 100, 30, 200);
  world_define(1, 0, 1, 1, -1);  // y = 0 at the middle, row 150
  world_select(1);
  window_select(1);
  PointArray p;
  p.point(1) = {0.1f, 0.5f};
  p.point(2) = {0.5f, 0.5f};
  p.point(3) = {0.9f, 0.5f};
  const int x = 80 + screen_x(0.5);
  curve_draw(p, 1, 3, -9, 0, -1);
  EXPECT_EQ(pixel(x, 150), 15);
  EXPECT_EQ(pixel(x, 151), 0);
  curve_draw(p, 1, 3, -9, 0, 1);  // unclipped, to the bottom of the screen
  EXPECT_EQ(pixel(x, 479), 15);
}

TEST_F(PlotDrawingTest, FrameHeaderSitsAboveTheWindow) {
  window_reset(1, 0, 30, 79, 300);
  window_header_set(1, "Head");
  window_select(1);
  glyph_fill('H', 0x80);
  window_frame_draw();
  // Class 4: header 19 rows; the header text row is trunc(49 / 19) = 2, centred at
  // column 319 div 8 - 2 = 37.
  EXPECT_EQ(plot_windows[1].top, 49);
  EXPECT_TRUE(plot_windows[1].header_drawn);
  EXPECT_EQ(layer_row(2, 37, 4), "Head");
  EXPECT_EQ(pixel(0, 49), 15);
  EXPECT_EQ(pixel(639, 300), 15);
  EXPECT_EQ(pixel(0, 48), 0);
  // Drawn again, the window first gets its header rows back.
  window_frame_draw();
  EXPECT_EQ(plot_windows[1].top, 49);
}

}  // namespace
