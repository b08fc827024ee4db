/*
 * Checks the font files in the distribution directory byte by byte: their sizes, the bit layout of
 * the small font, a few known glyphs, and the way line characters meet at the cell edges. The
 * three cell fonts hold 256 glyphs of one byte per pixel row, so glyph c starts at c * rows. The
 * small font is packed differently and has its own test. Tests that index into a font first assert
 * its size, because a file that can't be read comes back empty.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// If the file can't be opened, the stream iterator equals the end iterator at once and the result
// is an empty vector, with no error raised.
std::vector<uint8_t> read_font(const std::string& name) {
  std::ifstream in(std::string(KOVAL_DIST_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CellFont {
  const char* file;
  // Pixel rows per glyph and, as each row is one byte, also the bytes per glyph.
  int rows;
};
const CellFont kCellFonts[] = {{"8X8X.FON", 8}, {"14X9X.FON", 14}, {"16X8.FON", 16}};

TEST(FontFiles, SizesAreTheLayoutsOfTheFourFiles) {
  // 95 glyphs, starting at code 32 (the blank), of three bytes each: 285 bytes.
  EXPECT_EQ(read_font("4X6.FON").size(), 95u * 3);
  for (const CellFont& f : kCellFonts) EXPECT_EQ(read_font(f.file).size(), 256u * f.rows) << f.file;
}

// 'A' of the misc-fixed 4x6 font, rows top first: 4 A E A A 0. Three bytes, bottom
// rows first, the upper row of each pair in the high nibble.
TEST(FontFiles, SmallFontKeepsRowsInPairsFromTheBottom) {
  const std::vector<uint8_t> f = read_font("4X6.FON");
  ASSERT_EQ(f.size(), 285u);
  // 'A' is 65, so its bytes start at 3 * 33 = 99.
  const size_t a = 3 * ('A' - 32);
  EXPECT_EQ(f[a + 0], 0x0A);  // rows 4 (A) and 5 (0)
  EXPECT_EQ(f[a + 1], 0xAE);  // rows 2 (E) and 3 (A)
  EXPECT_EQ(f[a + 2], 0xA4);  // rows 0 (4) and 1 (A)
  EXPECT_EQ(f[0], 0);
  EXPECT_EQ(f[1], 0);
  EXPECT_EQ(f[2], 0);  // the blank
}

TEST(FontFiles, KnownGlyphRows) {
  struct Case {
    const char* file;
    int rows, code;
    std::vector<uint8_t> glyph;
  };
  const Case cases[] = {
      {"8X8X.FON", 8, 'A', {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}},
      {"16X8.FON", 16, 'A', {0, 0, 0x3C, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x42, 0, 0, 0, 0}},
      {"14X9X.FON", 14, 'A', {0, 0, 0x3C, 0x42, 0x42, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x42, 0, 0}},
      {"8X8X.FON", 8, 196, {0, 0, 0, 0, 0xFF, 0, 0, 0}},
      {"14X9X.FON", 14, 196, {0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0}},
      {"16X8.FON", 16, 196, {0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"14X9X.FON", 14, 223, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> f = read_font(c.file);
    ASSERT_EQ(f.size(), 256u * c.rows);
    // For 'A' in an 8-row font this copies bytes 520 to 527; the second iterator is one past the
    // glyph.
    const std::vector<uint8_t> glyph(f.begin() + c.code * c.rows, f.begin() + (c.code + 1) * c.rows);
    EXPECT_EQ(glyph, c.glyph) << c.file << " code " << c.code;
  }
}

TEST(FontFiles, CodeZeroIsBlankAndTheFullBlockIsFull) {
  for (const CellFont& f : kCellFonts) {
    const std::vector<uint8_t> font = read_font(f.file);
    ASSERT_EQ(font.size(), 256u * f.rows);
    for (int r = 0; r < f.rows; ++r) {
      EXPECT_EQ(font[r], 0) << f.file;
      // 219 is the code of the full block; in a 16-row font its bytes start at 219 * 16 = 3504.
      EXPECT_EQ(font[219 * f.rows + r], 0xFF) << f.file;
    }
  }
}

// Counts the unbroken stretches of set bits, by counting each set bit whose predecessor is clear
// or absent. 00011000 gives 1 and 01100110 gives 2, so a thick line still counts as one, while a
// double line needs a gap.
int runs(const std::vector<bool>& bits) {
  int n = 0;
  for (size_t i = 0; i < bits.size(); ++i) n += bits[i] && (i == 0 || !bits[i - 1]);
  return n;
}

// Every line character reaches exactly the cell edges it connects to, with one line
// (single) or two (double), so that frames join without gaps in every cell size.
TEST(FontFiles, LineCharactersJoinAtTheCellEdges) {
  struct Joins {
    int code, up, down, left, right;  // 0 none, 1 single, 2 double
  };
  const Joins joins[] = {
      {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0},
      {0xB7, 0, 2, 1, 0}, {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0},
      {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0}, {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0},
      {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1}, {0xC2, 0, 1, 1, 1},
      {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
      {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2},
      {0xCB, 0, 2, 2, 2}, {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2},
      {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1}, {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1},
      {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2}, {0xD6, 0, 2, 0, 1},
      {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
  };
  for (const CellFont& f : kCellFonts) {
    const std::vector<uint8_t> font = read_font(f.file);
    ASSERT_EQ(font.size(), 256u * f.rows);
    for (const Joins& j : joins) {
      // Points into font, so it is valid only while that vector lives unchanged.
      const uint8_t* g = &font[j.code * f.rows];
      std::vector<bool> top(8), bottom(8), left(f.rows), right(f.rows);
      for (int b = 0; b < 8; ++b) {
        // The highest bit is the leftmost pixel, so b runs from left to right.
        top[b] = g[0] & (0x80 >> b);
        bottom[b] = g[f.rows - 1] & (0x80 >> b);
      }
      for (int r = 0; r < f.rows; ++r) {
        // The left and right edges are read down the rows, one bit per row, so two horizontal
        // lines show up here as two runs.
        left[r] = g[r] & 0x80;
        right[r] = g[r] & 0x01;
      }
      // Adds the file and the code in hex to a failure below, which would otherwise show only two
      // counts.
      SCOPED_TRACE(testing::Message() << f.file << " code " << std::hex << j.code);
      EXPECT_EQ(runs(top), j.up);
      EXPECT_EQ(runs(bottom), j.down);
      EXPECT_EQ(runs(left), j.left);
      EXPECT_EQ(runs(right), j.right);
    }
  }
}

}  // namespace
