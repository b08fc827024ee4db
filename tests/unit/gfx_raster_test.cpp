/*
 * Draws lines, circles, polygons, bars and single pixels and compares the exact set of lit pixels
 * with one worked out by hand. Most tests set a style or viewport, draw, and collect the result
 * with lit(), which takes screen coordinates, while the drawing calls and get_pixel count from the
 * viewport's corner. Style, viewport and pages are state shared by successive calls, so a test
 * that draws several cases clears the screen between them. Refused calls are checked twice: they
 * report kError and leave the earlier settings alone. The last tests cover the palette, the pages
 * and the counter that marks the screen as changed.
 */
#include <gtest/gtest.h>

#include "gfx_fixture.h"
#include "platform/framebuffer.h"

namespace {

namespace g = pc::gfx;

using GfxRaster = GfxTest;

// The lit x positions of a 20-pixel line along row 0 drawn left to right: bit
// 15 - (x mod 16) of the pattern.
TEST_F(GfxRaster, LineStylesFollowTheirPatternsFromTheFirstPixel) {
  struct Case {
    int style;
    uint16_t user;
    GfxTest::Pixels lit;
  };
  // The user pattern counts only for kUserBitLine; the other styles bring their own and pass 0. In
  // the 8001 row pixel 15 takes the lowest bit and pixel 16 starts again at the highest, so both
  // are lit.
  const Case cases[] = {
      {g::kSolidLine, 0, row_of(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})},
      // 1100 1100 1100 1100
      {g::kDottedLine, 0, row_of(0, {0, 1, 4, 5, 8, 9, 12, 13, 16, 17})},
      // 1111 1000 1111 1000
      {g::kDashedLine, 0, row_of(0, {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 16, 17, 18, 19})},
      // 1111 1100 0111 1000
      {g::kCenterLine, 0, row_of(0, {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 16, 17, 18, 19})},
      // E4E4: 1110 0100 1110 0100
      {g::kUserBitLine, 0xE4E4, row_of(0, {0, 1, 2, 5, 8, 9, 10, 13, 16, 17, 18})},
      // 8001: 1000 0000 0000 0001
      {g::kUserBitLine, 0x8001, row_of(0, {0, 15, 16})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    g::clear_device();
    g::set_line_style(c.style, c.user);
    g::line(0, 0, 19, 0);
    // The box reaches past x 19 and below row 0, so a line that is too long or too thick fails as
    // well.
    EXPECT_EQ(lit(0, 0, 30, 2), c.lit);
  }
}

TEST_F(GfxRaster, APatternStartsAtTheLinesFirstEndAndAnewForEachLine) {
  g::set_line_style(g::kDottedLine, 0);
  g::line(19, 0, 0, 0);  // right to left: 19, 18 lit, 17, 16 dark ...
  EXPECT_EQ(lit(0, 0, 19, 0), row_of(0, {19, 18, 15, 14, 11, 10, 7, 6, 3, 2}));
  g::clear_device();
  // On an edge of 7 pixels the dotted pattern lights pixels 0, 1, 4 and 5 but not 6, so a corner
  // is lit only by the edge that begins there. The dark pixels (2, 0) and (6, 2) also fix the
  // direction: the top edge runs to the right and the right edge downwards. Run the other way,
  // both would be lit.
  g::rectangle(0, 0, 6, 6);  // every edge begins lit: all four corners are set
  for (auto [x, y] : {std::pair{0, 0}, {6, 0}, {6, 6}, {0, 6}}) EXPECT_NE(g::get_pixel(x, y), 0);
  EXPECT_EQ(g::get_pixel(2, 0), 0);
  EXPECT_EQ(g::get_pixel(6, 2), 0);
}

TEST_F(GfxRaster, BadLineStylesAreRefused) {
  g::set_line_style(g::kDashedLine, 0);
  g::graph_result();
  g::set_line_style(5, 0x1234);
  EXPECT_EQ(g::graph_result(), g::kError);
  // The style is valid here and only the third argument is bad. A call that stored the style
  // before checking the rest would replace the dashed pattern, which the last line would show.
  g::set_line_style(g::kSolidLine, 0, 3);
  EXPECT_EQ(g::graph_result(), g::kError);
  EXPECT_EQ(g::get_line_settings().pattern, g::kDashedPattern);
}

// Pixel i of a line steps along the longer axis and round(i * d / D), halves up,
// along the other.
TEST_F(GfxRaster, LinePixelsAreTheRoundedSteps) {
  struct Case {
    int x1, y1, x2, y2;
    GfxTest::Pixels lit;
  };
  // The rows take x and y in turn as the longer axis, and the third runs leftwards. In the second,
  // pixel 2 has 2 * 1 / 3 = 0.67, rounded to 1, hence (1, 2). The point has D = 0, so there is no
  // step to divide by.
  const Case cases[] = {
      {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},   // i*2/4 = 0, .5, 1, 1.5, 2
      {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},           // i/3 = 0, .33, .67, 1
      {4, 0, 0, 4, {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}},   // diagonal
      {2, 3, 2, 3, {{2, 3}}},                                   // a point
      {0, 4, 3, 4, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
  };
  for (const Case& c : cases) {
    g::clear_device();
    g::line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(lit(0, 0, 8, 8), c.lit) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST_F(GfxRaster, ClippingKeepsEveryPrimitiveInsideTheViewport) {
  g::set_viewport(10, 10, 19, 19, true);
  // In screen coordinates this line runs from x 5 to 30, past both sides of the viewport. The
  // circle is centred on its top left corner, the bar covers 7..12 both ways, and the polygon lies
  // on row 22, wholly below it.
  g::line(-5, 5, 20, 5);
  g::circle(0, 0, 6);
  g::bar(-3, -3, 2, 2);
  g::put_pixel(-1, 0, 15);
  const g::Point poly[] = {{-20, 12}, {40, 12}};
  g::draw_poly(2, poly);
  for (auto [x, y] : lit(0, 0, 40, 40)) {
    EXPECT_GE(x, 10);
    EXPECT_LE(x, 19);
    EXPECT_GE(y, 10);
    EXPECT_LE(y, 19);
  }
  // The line's part inside: row 15 from the viewport's left edge to its right edge.
  for (int x = 10; x <= 19; ++x) EXPECT_NE(g::get_pixel(x - 10, 5), 0) << x;
}

TEST_F(GfxRaster, WithoutClippingDrawingGoesOnToTheScreenEdge) {
  g::set_viewport(10, 10, 19, 19, false);
  g::line(-5, 5, 20, 5);  // screen x 5..30 on row 15
  EXPECT_EQ(lit(0, 15, 40, 15).size(), 26u);
  EXPECT_NE(g::get_pixel(-5, 5), 0);
  EXPECT_NE(g::get_pixel(20, 5), 0);
  // The line has 64935 pixels, of which 640 are on the screen. Both ends lie far outside, so
  // neither may be stored or wrapped as a screen position.
  g::line(-32467, 100, 32467, 100);  // far off both ends: the whole screen row
  EXPECT_EQ(lit(0, 110, 639, 110).size(), 640u);
}

TEST_F(GfxRaster, ClippingDoesNotMoveThePixelsOfASlantedLine) {
  // (-100, 0)-(100, 37): the pixels inside a window must be those of the whole line.
  g::line(-100 + 200, 0, 100 + 200, 37);
  // Column 250 is step 150 of the line, where y is 150 * 37 / 200 = 27.75, rounded to 28. Cutting
  // the line there and starting afresh from the rounded point would round later steps differently,
  // so a clipped line has to keep counting from its true first end.
  const Pixels whole = lit(250, 0, 270, 40);
  ASSERT_FALSE(whole.empty());
  g::clear_device();
  g::set_viewport(250, 0, 270, 40, true);
  g::line(-100 + 200 - 250, 0, 100 + 200 - 250, 37);
  EXPECT_EQ(lit(250, 0, 270, 40), whole);
  EXPECT_TRUE(lit(0, 0, 249, 40).empty());
}

// Radius 2 on square pixels: for each column the rounded height, for each row the
// rounded half-width: round(sqrt(4 - 1)) = 2, so (+-1, +-2) and (+-2, +-1).
TEST_F(GfxRaster, CirclePixels) {
  g::circle(10, 10, 2);
  EXPECT_EQ(lit(0, 0, 20, 20),
            (Pixels{{10, 8}, {9, 8}, {11, 8}, {10, 12}, {9, 12}, {11, 12},
                    {8, 10}, {8, 9}, {8, 11}, {12, 10}, {12, 9}, {12, 11}}));
  g::clear_device();
  // Radius 1 has height 1 in the middle column and height 0 one column to either side, which
  // leaves four single pixels and no corners.
  g::circle(10, 10, 1);
  EXPECT_EQ(lit(0, 0, 20, 20), (Pixels{{10, 9}, {10, 11}, {9, 10}, {11, 10}}));
  g::clear_device();
  g::circle(10, 10, 0);
  EXPECT_EQ(lit(0, 0, 20, 20), (Pixels{{10, 10}}));
}

TEST_F(GfxRaster, CirclesOnNonSquarePixelsAreFlattenedToLookRound) {
  enter(g::kCga, g::kCgaHi);  // 640x200 on 4:3: height 10 * 4/3 * 200/640 = 4.17 -> 4
  g::circle(50, 50, 10);
  const Pixels px = lit(0, 0, 100, 100);
  // Each limit starts at the far end of the box, so the first lit pixel replaces it. With nothing
  // lit the starting values remain and the checks fail.
  int top = 100, bottom = 0, left = 100, right = 0;
  for (auto [x, y] : px) {
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  EXPECT_EQ(top, 46);
  EXPECT_EQ(bottom, 54);
  // The radius is kept across, 50 - 10 and 50 + 10; only the height is scaled, giving 50 - 4 and
  // 50 + 4 above.
  EXPECT_EQ(left, 40);
  EXPECT_EQ(right, 60);
}

TEST_F(GfxRaster, PolygonIsOpenUnlessItRepeatsItsFirstPoint) {
  const g::Point open[] = {{0, 0}, {4, 0}, {4, 4}};
  g::draw_poly(3, open);
  EXPECT_EQ(lit(0, 0, 8, 8), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}));
  g::clear_device();
  const g::Point closed[] = {{0, 0}, {4, 0}, {4, 4}, {0, 0}};
  g::draw_poly(4, closed);
  EXPECT_EQ(lit(0, 0, 8, 8).size(), 12u);  // 9 above plus the diagonal's (1,1), (2,2), (3,3)
  g::graph_result();
  // A single point makes no segment, so it is refused and not drawn as a dot.
  g::draw_poly(1, closed);
  EXPECT_EQ(g::graph_result(), g::kError);
}

TEST_F(GfxRaster, PolylineOfAHundredPoints) {
  g::Point zigzag[100];
  for (int i = 0; i < 100; ++i) zigzag[i] = {i * 6, (i % 2) * 6};
  g::draw_poly(100, zigzag);
  // Each segment is a diagonal of 7 pixels; neighbours share their end pixel.
  EXPECT_EQ(lit(0, 0, 639, 10).size(), 99u * 6 + 1);
}

TEST_F(GfxRaster, BarFillsInTheFillStyleCornersInAnyOrder) {
  g::set_fill_style(g::kSolidFill, 4);
  g::bar(5, 3, 2, 1);
  EXPECT_EQ(lit(0, 0, 10, 10).size(), 4u * 3);
  EXPECT_EQ(g::get_pixel(2, 1), 4);
  EXPECT_EQ(g::get_pixel(5, 3), 4);
  EXPECT_EQ(g::get_pixel(6, 3), 0);
  // An empty fill still writes: it sets its pixels to colour 0 whatever colour the style names, so
  // the bar of one pixel makes a hole in the earlier one.
  g::set_fill_style(g::kEmptyFill, 4);
  g::bar(3, 2, 3, 2);
  EXPECT_EQ(g::get_pixel(3, 2), 0);
}

TEST_F(GfxRaster, PixelsReadBackTheColourDrawnWithinTheModesColours) {
  g::put_pixel(3, 4, 9);
  EXPECT_EQ(g::get_pixel(3, 4), 9);
  g::put_pixel(3, 4, 0x1C);  // beyond 15: masked
  // 0x1C is 28, and 28 & 15 = 12. The Hercules case at the end follows the same rule with one bit:
  // 3 & 1 = 1.
  EXPECT_EQ(g::get_pixel(3, 4), 12);
  EXPECT_EQ(g::get_pixel(-1, 0), 0);
  EXPECT_EQ(g::get_pixel(640, 0), 0);
  g::set_viewport(100, 50, 200, 60, true);
  g::put_pixel(1, 2, 7);
  EXPECT_EQ(g::get_pixel(1, 2), 7);
  g::set_viewport(0, 0, 639, 479, true);
  // Position (1, 2) in the viewport at (100, 50) is (101, 52) on the screen, and now that the
  // viewport starts at 0 the same pixel is read by that number.
  EXPECT_EQ(g::get_pixel(101, 52), 7);
  enter(g::kHercMono, 0);
  g::put_pixel(0, 0, 3);
  EXPECT_EQ(g::get_pixel(0, 0), 1);
}

TEST_F(GfxRaster, ClearingTheViewportLeavesTheRestOfTheScreen) {
  g::set_fill_style(g::kSolidFill, 2);
  g::bar(0, 0, 99, 99);
  g::set_viewport(10, 10, 19, 19, true);
  g::clear_viewport();
  EXPECT_EQ(g::get_viewport().x1, 10) << "the viewport stays";
  // get_pixel counts from the viewport's corner, so the viewport is widened again before the
  // checks that use screen positions.
  g::set_viewport(0, 0, 639, 479, true);
  EXPECT_EQ(lit(0, 0, 99, 99).size(), 100u * 100 - 10 * 10);
  EXPECT_EQ(g::get_pixel(10, 10), 0);
  EXPECT_EQ(g::get_pixel(9, 10), 2);
  g::clear_device();
  EXPECT_TRUE(lit(0, 0, 99, 99).empty());
}

TEST_F(GfxRaster, BadViewportsAreRefused) {
  g::set_viewport(1, 2, 3, 4, false);
  const struct {
    int x1, y1, x2, y2;
  } bad[] = {{-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 480}, {10, 0, 9, 10}, {0, 10, 10, 9}};
  for (const auto& b : bad) {
    g::set_viewport(b.x1, b.y1, b.x2, b.y2, true);
    EXPECT_EQ(g::graph_result(), g::kError);
    const g::ViewPort vp = g::get_viewport();
    EXPECT_EQ(vp.x1, 1);
    EXPECT_EQ(vp.y2, 4);
    // The refused calls asked for clipping, so a true here would mean that part of their settings
    // got through.
    EXPECT_FALSE(vp.clip);
  }
}

TEST_F(GfxRaster, BackgroundColourIsWhatColourZeroShows) {
  g::put_pixel(0, 0, 5);
  g::set_bk_color(1);
  EXPECT_EQ(g::get_bk_color(), 1);
  // Only palette entry 0 takes the new colour. Pixels store colour numbers, not shades, so none
  // has to be rewritten and the pixel in colour 5 looks as before.
  EXPECT_EQ(pc::framebuffer().palette[0], 0x0000AAu);
  EXPECT_EQ(pc::framebuffer().palette[5], 0xAA00AAu);
  EXPECT_EQ(g::get_pixel(1, 0), 0) << "cleared pixels keep colour 0";
  EXPECT_EQ(g::get_pixel(0, 0), 5);
}

TEST_F(GfxRaster, DrawingGoesToTheActivePageTheScreenShowsTheVisualOne) {
  enter(g::kVga, g::kVgaMed);  // two pages
  pc::Framebuffer& fb = pc::framebuffer();
  g::set_active_page(1);
  g::put_pixel(5, 5, 14);
  EXPECT_EQ(fb.pages[1][5 * 640 + 5], 14);
  EXPECT_EQ(fb.pages[0][5 * 640 + 5], 0);
  EXPECT_EQ(fb.visual_pixels(), fb.pages[0].data());
  const uint64_t before = fb.generation;
  g::set_visual_page(1);
  // Switching pages writes no pixel but changes what is shown, so the counter has to grow here
  // too.
  EXPECT_GT(fb.generation, before);
  EXPECT_EQ(fb.visual_pixels(), fb.pages[1].data());
  g::set_active_page(2);
  EXPECT_EQ(g::graph_result(), g::kError);
  EXPECT_EQ(g::active_page(), 1);
}

TEST_F(GfxRaster, EveryDrawingOperationMarksTheScreenChanged) {
  const struct {
    const char* what;
    void (*draw)();
  } ops[] = {{"pixel", [] { g::put_pixel(1, 1, 3); }},   {"line", [] { g::line(0, 0, 5, 5); }},
             {"rectangle", [] { g::rectangle(0, 0, 5, 5); }}, {"bar", [] { g::bar(0, 0, 5, 5); }},
             {"circle", [] { g::circle(9, 9, 3); }},     {"clear", [] { g::clear_device(); }},
             {"clear viewport", [] { g::clear_viewport(); }},
             {"text", [] { g::text_layer_put(1, 1, 'A', 7); }}};
  for (const auto& op : ops) {
    // The counter is read anew before each step, so no operation can pass on the strength of an
    // earlier one. Clearing the viewport comes straight after clearing the screen: the counter
    // must grow even when no pixel changes.
    const uint64_t before = pc::framebuffer().generation;
    op.draw();
    EXPECT_GT(pc::framebuffer().generation, before) << op.what;
  }
}

}  // namespace
