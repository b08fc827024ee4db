// The printer stream decoder on small streams written by hand: where each dot lands,
// what moves the paper, what splits pages, and what it says of streams it cannot take.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "printout/escp_decode.h"
#include "printout/paper.h"
#include "printout/pcl_decode.h"
#include "printout/picture_files.h"
#include "printout/print_language.h"
#include "test_env.h"

namespace {

std::vector<uint8_t> bytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}
const std::string kEsc = "\x1B";  // before a letter that would read as a hex digit
// A literal with its zero bytes.
template <size_t N>
std::string lit(const char (&s)[N]) {
  return std::string(s, N - 1);
}

// A page as rows of '#' (ink) and '.' (paper), one character a printer dot.
std::vector<std::string> picture(const PaperPage& page, bool dots = true) {
  PaperRaster r;
  std::string error;
  if (!paper_render(page, dots, r, error)) return {error};
  std::vector<std::string> rows(static_cast<size_t>(r.height),
                                std::string(static_cast<size_t>(r.width), '.'));
  for (int y = 0; y < r.height; ++y) {
    for (int x = 0; x < r.width; ++x) {
      if (r.at(x, y)) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
    }
  }
  return rows;
}

using Rows = std::vector<std::string>;

TEST(EscpDecode, BitImageColumnsPutTheTopPinInTheHighBit) {
  // ESC * 5 (72 dpi, square dots), 3 columns: 81h, 42h, 00h.
  const PaperOutput out = escp_decode(bytes(lit("\x1B*\x05\x03\x00\x81\x42\x00")));
  ASSERT_EQ(out.pages.size(), 1u);
  EXPECT_EQ(picture(out.pages[0]), (Rows{"#..", ".#.", "...", "...", "...", "...", ".#.", "#.."}));
  EXPECT_TRUE(out.problems.empty());
}

TEST(EscpDecode, LineSpacingMovesTheNextBandDown) {
  // ESC 3 24 is 24/216 inch: 8 pins at 72 dpi, so bands touch; ESC 3 36 leaves 4 pins.
  struct Case {
    uint8_t spacing;
    size_t height;
  };
  for (const Case c : {Case{24, 16}, Case{36, 20}}) {
    std::string s = kEsc + "3" + std::string(1, char(c.spacing));
    s += lit("\x1B*\x05\x01\x00\x80\x0A\x0D\x1B*\x05\x01\x00\x01");
    const PaperOutput out = escp_decode(bytes(s));
    const Rows rows = picture(out.pages.at(0));
    ASSERT_EQ(rows.size(), c.height) << int(c.spacing);
    EXPECT_EQ(rows.front(), "#");
    EXPECT_EQ(rows.back(), "#");  // the second band's bottom pin
  }
}

TEST(EscpDecode, ABitImagePastTheEightInchLineGoesOnAtTheNextLine) {
  // Mode 4 is 80 dpi: 640 columns fill 8 inches, column 641 starts the next line, 8
  // pins down after ESC 3 24.
  std::string s = kEsc + lit("3\x18\x1B*\x04\x81\x02") + std::string(640, '\0') + "\x80";
  const PaperOutput out = escp_decode(bytes(s));
  const Rows rows = picture(out.pages.at(0));
  ASSERT_EQ(rows.size(), 16u);
  ASSERT_EQ(rows[0].size(), 640u);
  EXPECT_EQ(rows[8], "#" + std::string(639, '.'));
}

TEST(EscpDecode, DensitiesSetTheDotWidth) {
  // 12 columns of ESC L (120 dpi) are 0.1 inch: 12 dots, but at 72 dpi square pixels
  // when drawn beside 72-dpi columns.
  std::string s = lit("\x1BL\x0C\x00") + std::string(12, '\xFF');
  const PaperOutput out = escp_decode(bytes(s));
  EXPECT_EQ(picture(out.pages.at(0), true)[0].size(), 12u);
  EXPECT_EQ(picture(out.pages.at(0), true).size(), 8u);
  // Square pixels at 120 dpi: 8 pins of 1/72 inch are 8 * 120 / 72 = 13.3 rows.
  EXPECT_EQ(picture(out.pages.at(0), false).size(), 13u);
  EXPECT_EQ(escp_density(6), 90);
  EXPECT_EQ(escp_density(8), 0);
}

TEST(EscpDecode, FormFeedsSeparatePagesAndEmptyPagesAreDropped) {
  std::string band = lit("\x1B*\x05\x01\x00\xFF");
  const PaperOutput out = escp_decode(bytes("\x0C" + band + "\x0C\x0C" + band + "\x0C"));
  EXPECT_EQ(out.pages.size(), 2u);
}

TEST(EscpDecode, WhatItCannotTakeIsToldWithItsPlace) {
  struct Case {
    std::string stream;
    std::string problem;
    size_t pages;
  };
  const Case cases[] = {
      {lit("\x1B*\x05\x01\x00\xFF\x1B\xEE"), "byte 6: unknown command ESC 238", 1},
      {lit("\x1B*\x05\x04\x00\xFF"), "byte 0: the stream ends inside bit-image data", 1},
      {lit("\x1B*\x09\x01\x00\xFF"), "byte 0: unknown bit-image mode 9", 0},
      {lit("\x1B"), "byte 0: the stream ends inside a command", 0},
  };
  for (const Case& c : cases) {
    const PaperOutput out = escp_decode(bytes(c.stream));
    ASSERT_EQ(out.problems.size(), 1u) << c.problem;
    EXPECT_EQ(out.problems[0], c.problem);
    EXPECT_EQ(out.pages.size(), c.pages) << c.problem;
  }
  const PaperOutput text =
      escp_decode(bytes(kEsc + "EHello\r\n"));
  EXPECT_EQ(text.text_characters, 5);
  EXPECT_TRUE(text.pages.empty());
  EXPECT_TRUE(text.problems.empty());
}

TEST(PclDecode, RasterRowsPutTheLeftDotInTheHighBit) {
  const PaperOutput out =
      pcl_decode(bytes(lit("\x1B*t300R\x1B*r1A\x1B*b1W\xA0\x1B*b2W\x01\x80\x1B*rB")));
  ASSERT_EQ(out.pages.size(), 1u);
  EXPECT_EQ(picture(out.pages[0]), (Rows{"#.#.............", ".......##......."}));
  EXPECT_TRUE(out.problems.empty());
}

TEST(PclDecode, PackedRowsUnpack) {
  struct Case {
    const char* name;
    std::string stream;
    std::string row;
  };
  const Case cases[] = {
      // Mode 1: count - 1 and the byte: 2 x F0h, then 1 x 0Fh.
      {"run-length", lit("\x1B*b1M\x1B*b4W\x01\xF0\x00\x0F"), "####....####........####"},
      // Mode 2: -1 repeats the next byte twice, 0 copies one byte, -128 is nothing.
      {"TIFF", lit("\x1B*b2M\x1B*b5W\xFF\xC0\x80\x00\x03"), "##......##............##"},
  };
  for (const Case& c : cases) {
    const PaperOutput out = pcl_decode(bytes("\x1B*t300R\x1B*r0A" + c.stream));
    ASSERT_EQ(out.pages.size(), 1u) << c.name;
    EXPECT_EQ(picture(out.pages[0]), Rows{c.row}) << c.name;
  }
}

TEST(PclDecode, PositionsPlaceRasterBlocksOnThePage) {
  // Two one-dot blocks at 75 dpi: the second 1 inch (720 decipoints) right and 2 inches
  // down, so it lands 75 dots right and 150 rows down of the first.
  const std::string dot = lit("\x1B*r1A\x1B*b1W\x80\x1B*rbC");
  const PaperOutput out = pcl_decode(bytes("\x1B*t75R\x1B&a0h0V" + dot + "\x1B&a720h1440V" + dot));
  const Rows rows = picture(out.pages.at(0));
  ASSERT_EQ(rows.size(), 151u);
  ASSERT_EQ(rows[0].size(), 83u);  // 75 + the 8 dots of the second block's byte
  EXPECT_EQ(rows[0][0], '#');
  EXPECT_EQ(rows[150][75], '#');
  // Relative moves: +720 from where the first block left the cursor.
  const PaperOutput relative = pcl_decode(bytes("\x1B*t75R\x1B&a0h0V" + dot + "\x1B&a+720H" + dot));
  EXPECT_EQ(picture(relative.pages.at(0))[1].substr(75, 1), "#");
}

TEST(PclDecode, APageWhosePositionsRunAwayIsRefusedWhole) {
  // A dot at the top left and one at 32767 decipoints both ways (the largest position),
  // at 600 dpi: 32767 * 600 / 720 = 27305.8, so the second byte's 8 dots start at pixel
  // 27306 and its row is row 27306: 27314 x 27307 pixels, past the 2^26 a page may have.
  const std::string dot = lit("\x1B*r1A\x1B*b1W\x80\x1B*rbC");
  const PaperOutput out = pcl_decode(bytes("\x1B*t600R" + dot + "\x1B&a32767h32767V" + dot));
  EXPECT_TRUE(out.problems.empty());
  EXPECT_EQ(picture(out.pages.at(0)), Rows{"the page is too large to draw (27314 x 27307 pixels)"});
}

TEST(PclDecode, EjectsAndResetsEndPages) {
  const std::string row = lit("\x1B*r1A\x1B*b1W\x80\x1B*rbC");
  const std::string reset = kEsc + "E";
  EXPECT_EQ(pcl_decode(bytes(row + "\x1B&l0H" + row + "\x0C" + row + reset)).pages.size(), 3u);
  EXPECT_EQ(pcl_decode(bytes(reset + row + "\x1B&l0H\x1B&l0H"))
                .pages.size(),
            1u);
}

TEST(PclDecode, WhatItCannotTakeIsToldWithItsPlace) {
  struct Case {
    std::string stream;
    std::string problem;
  };
  const Case cases[] = {
      {lit("\x1B*b5W\x01\x02"), "byte 0: the stream ends inside a raster row"},
      {"\x1B*b3M", "byte 0: raster compression 3 is not supported"},
      {"\x1B*t123R", "byte 0: raster resolution 123 dpi is not one a DeskJet takes"},
      {"\x1B&a12", "byte 0: the stream ends inside a command"},
      {lit("\x1B*b2M\x1B*b1W\x05"), "byte 5: a packed raster row that does not unpack"},
  };
  for (const Case& c : cases) {
    const PaperOutput out = pcl_decode(bytes(c.stream));
    ASSERT_EQ(out.problems.size(), 1u) << c.problem;
    EXPECT_EQ(out.problems[0], c.problem);
  }
  // Commands it has no use for are passed over with their data.
  const PaperOutput skipped =
      pcl_decode(bytes(lit("\x1B(s3B"
                           "\x1B)s4W"
                           "\x1B*b\x1B"
                           "\x1B*b1W\x80")));
  EXPECT_TRUE(skipped.problems.empty());
  EXPECT_EQ(picture(skipped.pages.at(0)), Rows{"#......."});
}

TEST(PrintLanguage, TheFirstEscapeSequenceTellsTheLanguage) {
  struct Case {
    std::string start;
    PrintLanguage language;
  };
  const Case cases[] = {
      {kEsc + lit("3\x18\x1B*\x04"), PrintLanguage::EscP},
      {lit("\x1B*\x05\x10\x00"), PrintLanguage::EscP},
      {"\x1BL\x20\x03", PrintLanguage::EscP},
      {"\x1B@", PrintLanguage::EscP},
      {"no escape at all", PrintLanguage::EscP},
      {"\x1B&l0O\x1B&a576H", PrintLanguage::Pcl},
      {"\x1B*t75R", PrintLanguage::Pcl},
      {kEsc + "E", PrintLanguage::Pcl},
      {"\x1B%-12345X", PrintLanguage::Pcl},
      {"\x1B(s1P", PrintLanguage::Pcl},
      {"\r\n\x1B*rbC", PrintLanguage::Pcl},
  };
  for (const Case& c : cases) EXPECT_EQ(print_language_of(bytes(c.start)), c.language) << c.start;
}

// What libpng reads back: size, pixel density and grey levels.
struct ReadBack {
  png_uint_32 width = 0, height = 0, ppm_x = 0, ppm_y = 0;
  std::vector<uint8_t> grey;
};
bool png_read_from(std::FILE* fp, ReadBack& r) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, fp);
  png_read_info(png, info);
  r.width = png_get_image_width(png, info);
  r.height = png_get_image_height(png, info);
  int unit = 0;
  png_get_pHYs(png, info, &r.ppm_x, &r.ppm_y, &unit);
  png_set_expand_gray_1_2_4_to_8(png);
  png_read_update_info(png, info);
  r.grey.resize(static_cast<size_t>(r.width) * r.height);
  for (png_uint_32 y = 0; y < r.height; ++y)
    png_read_row(png, r.grey.data() + y * r.width, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}
ReadBack png_read(const std::string& path) {
  ReadBack r;
  std::FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return r;
  if (!png_read_from(fp, r)) r = ReadBack{};
  std::fclose(fp);
  return r;
}

PaperRaster small_raster() {
  PaperRaster r;
  r.width = 10;  // more than a byte a row
  r.height = 2;
  r.dpi_x = 80;
  r.dpi_y = 72;
  r.ink.assign(20, 0);
  r.ink[0] = r.ink[19] = 1;
  return r;
}

TEST(PictureFiles, APngHoldsTheInkInBlackAndTheDensity) {
  test_env::ScratchDir dir;
  std::string error;
  ASSERT_TRUE(png_write(dir / "page.png", small_raster(), error)) << error;
  const ReadBack r = png_read(dir / "page.png");
  ASSERT_EQ(r.width, 10u);
  ASSERT_EQ(r.height, 2u);
  EXPECT_EQ(r.grey[0], 0);
  EXPECT_EQ(r.grey[1], 255);
  EXPECT_EQ(r.grey[19], 0);
  // 80 and 72 dots an inch of 0.0254 m: 3149.6 and 2834.6 a metre.
  EXPECT_EQ(r.ppm_x, 3150u);
  EXPECT_EQ(r.ppm_y, 2835u);
  EXPECT_FALSE(png_write(dir / "no/dir/page.png", small_raster(), error));
  EXPECT_NE(error.find("no/dir/page.png.part"), std::string::npos) << error;
}

TEST(PictureFiles, APdfHasAPageOfThePictureSizeAndACrossReferenceThatFindsEveryObject) {
  test_env::ScratchDir dir;
  std::string error;
  ASSERT_TRUE(pdf_write(dir / "pages.pdf", {small_raster(), small_raster()}, error)) << error;
  const std::string pdf = dir.read("pages.pdf");
  EXPECT_EQ(pdf.substr(0, 8), "%PDF-1.4");
  // 10 dots at 80 dpi are 9 points, 2 rows at 72 dpi are 2 points.
  EXPECT_NE(pdf.find("/MediaBox [0 0 9.000 2.000]"), std::string::npos);
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
  const size_t xref = std::stoul(pdf.substr(pdf.rfind("startxref") + 10));
  ASSERT_EQ(pdf.substr(xref, 4), "xref");
  // Catalogue, page tree and three objects a page; each entry is 20 bytes.
  const size_t entries = xref + 5 + std::string("0 9\n").size() + 20;
  for (int k = 1; k <= 8; ++k) {
    const size_t offset = std::stoul(pdf.substr(entries + 20 * (k - 1), 10));
    EXPECT_EQ(pdf.substr(offset, std::to_string(k).size() + 6), std::to_string(k) + " 0 obj") << k;
  }
}

}  // namespace
