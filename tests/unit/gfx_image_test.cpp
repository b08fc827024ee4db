/*
 * Saves rectangles of the graphics screen and puts them back, checking that the pixels and the
 * character cells lying over them travel together. The usual path is to draw something, save it
 * through save(), clear the screen so that anything seen later must come from the image, put it
 * back and compare. Results are read either straight from the frame buffer's pages and text layer
 * or through get_pixel and text_layer_get. The fixture starts each test in VGA 640x480; a test
 * about another pixel depth, cell size or page count enters its own mode. The GfxTextLayer tests
 * look at the cells alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx_fixture.h"
#include "platform/framebuffer.h"

namespace {

namespace g = pc::gfx;

using GfxImage = GfxTest;

// The buffer is exactly as long as image_size says for the same corners, since get_image refuses
// one that is a byte shorter. The checks are EXPECT and not ASSERT because a function that returns
// a value cannot use ASSERT.
std::vector<uint8_t> save(int x1, int y1, int x2, int y2) {
  std::vector<uint8_t> buf(g::image_size(x1, y1, x2, y2));
  EXPECT_FALSE(buf.empty());
  EXPECT_TRUE(g::get_image(x1, y1, x2, y2, buf.data(), buf.size()));
  return buf;
}

// Some of everything inside (10, 20)-(60, 70): lines in several colours and two
// characters whose cells have their centres in there with every cell size.
void draw_scene() {
  for (int i = 0; i < 12; ++i) {
    g::set_color(i + 1);
    g::line(10 + i, 20, 60, 70 - i);
  }
  // With 8x8 cells the first character covers (16, 16)-(23, 23), so its centre row 20 just reaches
  // the scene's top edge. With 8x19 cells the second covers y 57..75, centre 66, still above the
  // bottom edge at 70.
  g::text_layer_put(3, 3, 'K', 14);
  g::text_layer_put(5, 4, 196, 3);
}

// header 6 + rows x bytes a row + text header 6 + 2 x cells (ceil(w / cell width) x
// ceil(h / cell height)).
TEST_F(GfxImage, SizeIsHeaderPixelsAndTextCells) {
  struct Case {
    int driver, mode, x1, y1, x2, y2;
    unsigned size;
  };
  // First row: 10 pixels of 4 bits make 5 bytes, times 5 rows is 25; the cells are ceil(10/8) x
  // ceil(5/19) = 2 x 1, so 4 bytes; with both headers that is 41. In the Hercules row 17 one-bit
  // pixels round up to 3 bytes. The two tall VGA boxes differ by a single row and lie on either
  // side of the size limit.
  const Case cases[] = {
      {g::kVga, g::kVgaHi, 0, 0, 9, 4, 6 + 5 * 5 + 6 + 2 * 2},          // 4 bits, 8x19 cells
      {g::kVga, g::kVgaHi, 9, 4, 0, 0, 41},                             // corners swapped
      {g::kVga, g::kVgaHi, 0, 0, 639, 198, 6 + 199 * 320 + 6 + 2 * 80 * 11},  // 65452
      {g::kVga, g::kVgaHi, 0, 0, 639, 199, 0},                          // 65772: too big
      {g::kHercMono, 0, 0, 0, 16, 2, 6 + 3 * 3 + 6 + 2 * 2},            // 1 bit, 9x14 cells
      {g::kCga, g::kCgaC1, 0, 0, 4, 8, 6 + 9 * 2 + 6 + 2 * 2},          // 2 bits, 8x8 cells
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.driver << ": " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2);
    enter(c.driver, c.mode);
    // Takes any result left over from entering the mode, so that the check below sees only what
    // image_size reported. A size of 0 is the failure value and must come with kError.
    g::graph_result();
    EXPECT_EQ(g::image_size(c.x1, c.y1, c.x2, c.y2), c.size);
    EXPECT_EQ(g::graph_result(), c.size ? g::kOk : g::kError);
  }
}

TEST_F(GfxImage, SizeDependsOnTheSizeNotThePlace) {
  // Both boxes are 100x38. The second touches three rows of 19-pixel cells and the first only two,
  // yet both count ceil(38/19) = 2, so a buffer sized in one place fits the same box anywhere.
  EXPECT_EQ(g::image_size(0, 0, 99, 37), g::image_size(3, 5, 102, 42));
}

TEST_F(GfxImage, APutBackImageRestoresPixelsAndTextExactly) {
  const int modes[][2] = {{g::kVga, g::kVgaHi}, {g::kHercMono, 0}, {g::kCga, g::kCgaC1}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m[0]);
    enter(m[0], m[1]);
    draw_scene();
    const pc::Framebuffer& fb = pc::framebuffer();
    // Copies, because fb refers to the live buffer that clear_device empties. Whole pages can be
    // compared since the scene lies entirely inside the saved box.
    const std::vector<uint8_t> pixels = fb.pages[0];
    const std::vector<pc::Cell> text = fb.text_layer;
    const std::vector<uint8_t> img = save(7, 15, 61, 71);  // odd width: rows end mid-byte
    g::clear_device();
    // Without this a clear_device that did nothing would let the comparisons below pass with no
    // image put back.
    ASSERT_NE(fb.pages[0], pixels);
    EXPECT_TRUE(g::put_image(7, 15, img.data(), img.size()));
    EXPECT_EQ(fb.pages[0], pixels);
    EXPECT_EQ(fb.text_layer, text);
    EXPECT_EQ(g::text_layer_get(3, 3).ch, 'K');
    EXPECT_EQ(g::text_layer_get(5, 4).ch, 196);
  }
}

TEST_F(GfxImage, PuttingBackAPopUpsAreaTakesItsTextAway) {
  // Saved while the area is empty, so the image holds zero pixels and empty cells. Putting it back
  // must write those too, not skip them.
  const std::vector<uint8_t> img = save(0, 0, 159, 75);  // cells 1..20 x 1..4
  g::text_layer_put(4, 2, 'P', 15);
  g::text_layer_put(21, 2, 'Q', 15);  // outside: stays
  g::bar(8, 8, 100, 50);
  ASSERT_TRUE(g::put_image(0, 0, img.data(), img.size()));
  EXPECT_EQ(g::text_layer_get(4, 2).ch, 0);
  EXPECT_EQ(g::text_layer_get(21, 2).ch, 'Q');
  EXPECT_TRUE(lit(0, 0, 159, 75).empty());
}

TEST_F(GfxImage, AShiftedImageMovesItsPixelsAndCells) {
  g::text_layer_put(3, 2, 'X', 14);  // cell pixels 16..23 x 19..37
  g::put_pixel(16, 19, 9);
  // The box is 32x38 pixels, exactly 4 x 2 cells: columns 3..6 of rows 2 and 3. The character sits
  // in its first cell, the pixel in its corner.
  const std::vector<uint8_t> img = save(16, 19, 47, 56);
  ASSERT_TRUE(g::put_image(24, 38, img.data(), img.size()));  // one cell right and down
  EXPECT_EQ(g::get_pixel(24, 38), 9);
  EXPECT_EQ(g::text_layer_get(4, 3).ch, 'X');
  EXPECT_EQ(g::text_layer_get(4, 3).attr, 0x0E);
  EXPECT_EQ(g::text_layer_get(3, 2).ch, 'X') << "the old place is not under the image";
  g::clear_device();
  g::text_layer_put(3, 2, 'X', 14);
  const std::vector<uint8_t> img2 = save(16, 19, 47, 56);
  // 10 pixels up, nearer one cell up than none: rows 2 and 3 go to rows 1 and 2.
  ASSERT_TRUE(g::put_image(16, 9, img2.data(), img2.size()));
  EXPECT_EQ(g::text_layer_get(3, 1).ch, 'X');
  // The image now covers y 9..46, which holds the centres of rows 1 and 2 but not that of row 3.
  // Row 2 therefore receives what was saved from row 3, an empty cell.
  EXPECT_EQ(g::text_layer_get(3, 2).ch, 0) << "under the image, which holds no character there";
}

TEST_F(GfxImage, CellsBelongToTheRectangleHoldingTheirCentre) {
  // Cell 1 spans x 0..7 (centre 4), cell 2 8..15 (12), cell 3 16..23 (20).
  for (int col = 1; col <= 3; ++col) g::text_layer_put(col, 1, static_cast<uint8_t>('0' + col), 7);
  const std::vector<uint8_t> img = save(5, 0, 19, 18);  // holds the centre of cell 2 only
  g::clear_device();
  ASSERT_TRUE(g::put_image(5, 0, img.data(), img.size()));
  EXPECT_EQ(g::text_layer_get(1, 1).ch, 0);
  EXPECT_EQ(g::text_layer_get(2, 1).ch, '2');
  EXPECT_EQ(g::text_layer_get(3, 1).ch, 0);
}

TEST_F(GfxImage, ImagesThatCannotBeTrustedAreRefused) {
  draw_scene();
  std::vector<uint8_t> img(g::image_size(10, 20, 60, 70));
  // The filler value makes any byte written before the refusal visible in the comparison below.
  std::vector<uint8_t> small(img.size() - 1, 0xA5);
  EXPECT_FALSE(g::get_image(10, 20, 60, 70, small.data(), small.size()));
  EXPECT_EQ(g::graph_result(), g::kError);
  EXPECT_EQ(small, std::vector<uint8_t>(img.size() - 1, 0xA5)) << "nothing written";
  ASSERT_TRUE(g::get_image(10, 20, 60, 70, img.data(), img.size()));
  // A row of 51 four-bit pixels takes 26 bytes, so 30 bytes hold the 6-byte header and not even
  // the first row. The length passed in has to be checked against the size the header calls for.
  EXPECT_FALSE(g::put_image(0, 0, img.data(), 30)) << "cut short";
  EXPECT_FALSE(g::put_image(0, 0, nullptr, 0));

  enter(g::kHercMono, 0);  // one bit a pixel: the four-bit image does not fit
  EXPECT_FALSE(g::put_image(0, 0, img.data(), img.size()));
  EXPECT_EQ(g::graph_result(), g::kError);
  EXPECT_TRUE(lit(0, 0, 100, 100).empty());
}

TEST_F(GfxImage, AnImagePartlyOffTheScreenIsClipped) {
  g::set_fill_style(g::kSolidFill, 6);
  g::bar(0, 0, 19, 19);
  const std::vector<uint8_t> img = save(0, 0, 19, 19);
  g::clear_device();
  ASSERT_TRUE(g::put_image(630, 470, img.data(), img.size()));
  EXPECT_EQ(lit(600, 440, 639, 479).size(), 10u * 10);
  EXPECT_EQ(g::get_pixel(639, 479), 6);
}

TEST_F(GfxImage, SavingOffTheScreenReadsZero) {
  g::set_fill_style(g::kSolidFill, 6);
  g::bar(630, 0, 639, 9);
  const std::vector<uint8_t> img = save(630, 0, 649, 9);  // half beyond the right edge
  g::clear_device();
  ASSERT_TRUE(g::put_image(0, 0, img.data(), img.size()));
  EXPECT_EQ(lit(0, 0, 30, 30).size(), 10u * 10);
  EXPECT_EQ(g::get_pixel(10, 0), 0);
}

class GfxTextLayer : public GfxTest {};

TEST_F(GfxTextLayer, CellsHoldCharacterColourAndBackground) {
  g::set_bk_color(1);
  g::text_layer_put(80, 25, 'Z', 14);
  const pc::Framebuffer& fb = pc::framebuffer();
  // Cells are stored row by row from 0, so column 80 of row 25 is index 24 * 80 + 79. The
  // attribute has the background 1 in its high four bits and the colour 14 in its low four.
  EXPECT_EQ(fb.text_layer[24 * 80 + 79], (pc::Cell{'Z', 0x1E}));
  EXPECT_EQ(g::text_layer_get(80, 25), (pc::Cell{'Z', 0x1E}));
  // Column 81 of row 1 would be index 80, the first cell of row 2, and column 0 would be index -1.
  // Counting over the whole layer catches a character that lands in a wrong cell.
  g::text_layer_put(81, 1, 'A', 7);
  g::text_layer_put(0, 1, 'A', 7);
  g::text_layer_put(1, 26, 'A', 7);
  int written = 0;
  for (const pc::Cell& c : fb.text_layer) written += c.ch != 0;
  EXPECT_EQ(written, 1) << "only the one cell inside was written";
  g::text_layer_put(80, 25, 0, 14);
  EXPECT_EQ(g::text_layer_get(80, 25).ch, 0);
}

TEST_F(GfxTextLayer, ClearingTakesTheCellsWhoseWholeCellItClears) {
  for (int col = 1; col <= 4; ++col) g::text_layer_put(col, 2, 'a', 7);
  // The centre of cell 3, x 20, is inside this viewport, which would be enough for an image to
  // take the cell. Clearing has the stricter rule that the whole cell must be covered, so cell 3
  // stays.
  g::set_viewport(8, 19, 20, 37, true);  // all of cell 2 (8..15), part of cell 3 (16..23)
  g::clear_viewport();
  EXPECT_EQ(g::text_layer_get(1, 2).ch, 'a');
  EXPECT_EQ(g::text_layer_get(2, 2).ch, 0);
  EXPECT_EQ(g::text_layer_get(3, 2).ch, 'a');
  g::set_viewport(0, 0, 639, 479, true);
  g::set_fill_style(g::kSolidFill, 3);
  g::bar(24, 19, 31, 37);  // exactly cell 4
  EXPECT_EQ(g::text_layer_get(4, 2).ch, 0);
  g::clear_device();
  EXPECT_EQ(g::text_layer_get(1, 2).ch, 0);
  EXPECT_EQ(g::text_layer_get(3, 2).ch, 0);
}

TEST_F(GfxTextLayer, EachPageHasItsOwnCellsAndTheScreenShowsTheVisualPages) {
  enter(g::kEga, g::kEgaHi);
  const pc::Framebuffer& fb = pc::framebuffer();
  // Characters go to the active page while fb.text_layer shows the visual one, so the 'b' appears
  // there only after the visual page is switched. text_layer_get reads the active page.
  g::set_active_page(1);
  g::text_layer_put(1, 1, 'b', 7);
  EXPECT_EQ(fb.text_layer[0].ch, 0);
  g::set_visual_page(1);
  EXPECT_EQ(fb.text_layer[0].ch, 'b');
  g::set_active_page(0);
  EXPECT_EQ(g::text_layer_get(1, 1).ch, 0);
}

TEST_F(GfxTextLayer, LeavingGraphicsEmptiesTheLayer) {
  g::text_layer_put(2, 2, 'c', 7);
  g::close_graph();
  for (const pc::Cell& c : pc::framebuffer().text_layer) EXPECT_EQ(c.ch, 0);
}

}  // namespace
