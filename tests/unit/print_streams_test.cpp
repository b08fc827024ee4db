// The printer byte streams of a hard copy, built from screens made by hand. Sizes and
// offsets are worked out from the command layouts in the comments.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/print_escp.h"
#include "graphics/print_pcl.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes_of(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes slice(const Bytes& b, size_t from, size_t count) {
  return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(from + count));
}

// The screens of the adapters: size and display classes.
PrintImage vga() { return PrintImage(640, 480, 4, 1); }
PrintImage cga() { return PrintImage(640, 200, 1, 1); }
PrintImage ega() { return PrintImage(640, 350, 2, 1); }
PrintImage att() { return PrintImage(640, 400, 3, 1); }
PrintImage herc() { return PrintImage(720, 348, 2, 2); }

// ESC 3 24 opens every dot-matrix stream and ESC 2 closes it.
const Bytes kEscpOpen = {0x1B, '3', 24};
const Bytes kEscpClose = {0x1B, '2'};

TEST(DotMatrixStream, VgaUprightIsSixtyBandsOfEightRowsWithoutLineFeeds) {
  PrintImage image = vga();
  image.set(5, 58, true);  // band 7 (rows 56..63), its row 2: bit 7 - 2
  const Bytes s = escp_stream(image, PrintJob{false, false, 4});
  // ESC 3 24, then 60 bands of ESC * 4 n1 n2 (n = 640 = 0x280) and 640 bytes, ESC 2:
  // 3 + 60 * 645 + 2.
  ASSERT_EQ(s.size(), 38705u);
  EXPECT_EQ(slice(s, 0, 3), kEscpOpen);
  for (size_t band = 0; band < 60; ++band) {
    EXPECT_EQ(slice(s, 3 + band * 645, 5), (Bytes{0x1B, '*', 4, 0x80, 0x02})) << "band " << band;
  }
  EXPECT_EQ(slice(s, s.size() - 2, 2), kEscpClose);
  EXPECT_EQ(s[3 + 7 * 645 + 5 + 5], 0x20);
  EXPECT_EQ(s[3 + 7 * 645 + 5 + 4], 0x00);
}

TEST(DotMatrixStream, ModeZeroPrintsAsModeFourAndHighBitsAreDropped) {
  // mode AND 7: 8 and 0 become 4 (no line feed), 14 becomes 6 (line feed and return).
  struct Case {
    uint8_t mode;
    uint8_t sent;
    size_t band_bytes;
  };
  for (const Case c : {Case{0, 4, 645}, Case{8, 4, 645}, Case{14, 6, 647}}) {
    const Bytes s = escp_stream(vga(), PrintJob{false, false, c.mode});
    EXPECT_EQ(s[5], c.sent) << int(c.mode);
    EXPECT_EQ(s.size(), 3 + 60 * c.band_bytes + 2) << int(c.mode);
  }
}

TEST(DotMatrixStream, CgaUprightDoublesEveryPixelInFourRowBands) {
  PrintImage image = cga();
  image.set(0, 0, true);    // band 0, row 0: bits 7-6
  image.set(1, 6, true);    // band 1, row 2: bits 3-2
  image.set(2, 199, true);  // band 49, row 3: bits 1-0
  const Bytes s = escp_stream(image, PrintJob{false, false, 4});
  // 200 / 4 = 50 bands of 5 + 640 bytes, mode 4 so no line feeds.
  ASSERT_EQ(s.size(), 3 + 50 * 645 + 2u);
  EXPECT_EQ(s[3 + 5 + 0], 0xC0);
  EXPECT_EQ(s[3 + 645 + 5 + 1], 0x0C);
  EXPECT_EQ(s[3 + 49 * 645 + 5 + 2], 0x03);
}

TEST(DotMatrixStream, HerculesUprightEndsWithABandOfTheFourLastRows) {
  PrintImage image = herc();
  image.set(719, 347, true);  // 348 = 43 * 8 + 4: the last band, its row 3 = bit 4
  const Bytes s = escp_stream(image, PrintJob{false, false, 6});
  // 44 bands of ESC * 6 n (720 = 0x2D0), 720 bytes and LF CR.
  const size_t band = 5 + 720 + 2;
  ASSERT_EQ(s.size(), 3 + 44 * band + 2);
  const size_t last = 3 + 43 * band;
  EXPECT_EQ(slice(s, last, 5), (Bytes{0x1B, '*', 6, 0xD0, 0x02}));
  EXPECT_EQ(s[last + 5 + 719], 0x10);
  EXPECT_EQ(slice(s, last + 5 + 720, 2), (Bytes{0x0A, 0x0D}));
}

TEST(DotMatrixStream, RotatedBandsRunFromTheRightEdgeWithRepeatedBytes) {
  struct Case {
    const char* name;
    PrintImage image;
    uint8_t mode;
    Bytes head;     // command and n = rows * repeat
    int repeat;
  };
  const Case cases[] = {
      {"CGA", cga(), 1, {0x1B, 'L', 0x20, 0x03}, 4},          // 200 * 4 = 800
      {"EGA", ega(), 6, {0x1B, '*', 6, 0xBC, 0x02}, 2},       // 350 * 2 = 700
      {"AT&T", att(), 1, {0x1B, 'L', 0x20, 0x03}, 2},         // 400 * 2 = 800
      {"VGA", vga(), 5, {0x1B, '*', 5, 0xE0, 0x01}, 1},       // 480
      {"Hercules", herc(), 6, {0x1B, '*', 6, 0xB8, 0x02}, 2}, // 348 * 2 = 696
  };
  for (const Case& c : cases) {
    PrintImage image = c.image;
    const int right = image.width - 1;
    image.set(right, 0, true);      // first band, top row: bit 7 (left-most column in bit 0)
    image.set(0, image.height - 1, true);  // last band, bottom row: bit 0
    const Bytes s = escp_stream(image, PrintJob{true, false, c.mode});
    const size_t rows = static_cast<size_t>(image.height) * c.repeat;
    const size_t band = c.head.size() + rows + 2;  // LF CR after each: no mode is 4
    const size_t bands = static_cast<size_t>(image.width) / 8;
    ASSERT_EQ(s.size(), 3 + bands * band + 1 + 2) << c.name;
    EXPECT_EQ(slice(s, 3, c.head.size()), c.head) << c.name;
    for (int k = 0; k < c.repeat; ++k) {
      EXPECT_EQ(s[3 + c.head.size() + k], 0x80) << c.name;
      EXPECT_EQ(s[3 + (bands - 1) * band + c.head.size() + rows - 1 - k], 0x01) << c.name;
    }
    EXPECT_EQ(s[3 + c.head.size() + c.repeat], 0x00) << c.name;
    EXPECT_EQ(slice(s, s.size() - 3, 3), (Bytes{0x0C, 0x1B, '2'})) << c.name;
  }
}

TEST(DotMatrixStream, ARotatedScreenOfNoWholeBandsStartsWithItsRightMostColumns) {
  PrintImage image(20, 3, 4, 1);  // bands: columns 16..19, then 8..15, then 0..7
  image.set(19, 0, true);
  image.set(8, 1, true);
  image.set(7, 2, true);
  const Bytes s = escp_stream(image, PrintJob{true, false, 5});
  const size_t band = 5 + 3 + 2;
  ASSERT_EQ(s.size(), 3 + 3 * band + 3);
  EXPECT_EQ(slice(s, 3 + 5, 3), (Bytes{0x08, 0x00, 0x00}));           // 19 - 16 = bit 3
  EXPECT_EQ(slice(s, 3 + band + 5, 3), (Bytes{0x00, 0x01, 0x00}));
  EXPECT_EQ(slice(s, 3 + 2 * band + 5, 3), (Bytes{0x00, 0x00, 0x80}));
}

TEST(DotMatrixStream, InvertedComplementsTheDataBytesOnly) {
  PrintImage image = ega();
  image.set(3, 3, true);
  const Bytes plain = escp_stream(image, PrintJob{false, false, 4});
  const Bytes inverted = escp_stream(image, PrintJob{false, true, 4});
  ASSERT_EQ(plain.size(), inverted.size());
  // 350 = 43 * 8 + 6: 44 bands of 5 + 640; data bytes sit 5..644 into each band.
  for (size_t i = 0; i < plain.size(); ++i) {
    const size_t in_band = (i - 3) % 645;
    const bool data = i >= 3 && i < plain.size() - 2 && in_band >= 5;
    EXPECT_EQ(inverted[i], data ? uint8_t(~plain[i]) : plain[i]) << i;
  }
}

// PCL commands.
const std::string kPortrait = "\x1B&l0O", kStartRaster = "\x1B*r1A", kEndRaster = "\x1B*rbC";
const std::string kEject = "\x1B&l0H";

TEST(DeskJetStream, CgaRotatedIs640RowsOf50BytesAt75Dpi) {
  PrintImage image = cga();
  image.set(3, 199, true);  // rows 196..199 in byte 0, row 199 = j 3: bits 7-6
  image.set(3, 0, true);    // rows 0..3 in byte 49, row 0: bits 1-0
  const Bytes s = pcl_stream(image, PrintJob{true, false, 1});
  const std::string head = kPortrait + "\x1B&a960h990V" + "\x1B*t75R" + kStartRaster;
  const size_t row = 6 + 50;  // ESC *b50W and 50 bytes
  ASSERT_EQ(s.size(), head.size() + 640 * row + kEndRaster.size() + kEject.size());
  EXPECT_EQ(slice(s, 0, head.size()), bytes_of(head));
  for (size_t x = 0; x < 640; ++x) {
    ASSERT_EQ(slice(s, head.size() + x * row, 6), bytes_of("\x1B*b50W")) << x;
  }
  const size_t column3 = head.size() + 3 * row + 6;
  EXPECT_EQ(s[column3], 0xC0);
  EXPECT_EQ(s[column3 + 49], 0x03);
  EXPECT_EQ(s[column3 + row], 0x00);
  EXPECT_EQ(slice(s, s.size() - 10, 10), bytes_of(kEndRaster + kEject));
}

TEST(DeskJetStream, HerculesUprightIs348RowsOf90BytesAt100Dpi) {
  PrintImage image = herc();
  image.set(719, 347, true);  // byte 89 of the last row, x 8 * 89 + 7: bit 0
  image.set(8, 0, true);      // byte 1 of the first row: bit 7
  const Bytes s = pcl_stream(image, PrintJob{false, false, 6});
  const std::string head = kPortrait + "\x1B&a288H" + "\x1B*t100R" + kStartRaster;
  const size_t row = 6 + 90;
  ASSERT_EQ(s.size(), head.size() + 348 * row + kEndRaster.size() + 1);
  EXPECT_EQ(slice(s, 0, head.size()), bytes_of(head));
  EXPECT_EQ(s[head.size() + 6 + 1], 0x80);
  EXPECT_EQ(s[head.size() + 347 * row + 6 + 89], 0x01);
  EXPECT_EQ(slice(s, s.size() - 6, 6), bytes_of(kEndRaster + "\n"));
}

TEST(DeskJetStream, CgaUprightSendsEveryRowTwice) {
  PrintImage image = cga();
  image.set(0, 1, true);
  const Bytes s = pcl_stream(image, PrintJob{false, false, 4});
  const std::string head = kPortrait + "\x1B&a576H" + "\x1B*t100R" + kStartRaster;
  const size_t row = 6 + 80;
  ASSERT_EQ(s.size(), head.size() + 400 * row + kEndRaster.size() + 1);
  // Raster rows 2 and 3 are screen row 1.
  EXPECT_EQ(s[head.size() + 1 * row + 6], 0x00);
  EXPECT_EQ(s[head.size() + 2 * row + 6], 0x80);
  EXPECT_EQ(s[head.size() + 3 * row + 6], 0x80);
  EXPECT_EQ(s[head.size() + 4 * row + 6], 0x00);
}

TEST(DeskJetStream, PositionsAndRowsFollowTheDisplayClasses) {
  struct Case {
    const char* name;
    PrintImage image;
    bool rotated;
    std::string position;
    std::string resolution;
    size_t rows;
    size_t row_bytes;
  };
  const Case cases[] = {
      {"VGA upright", vga(), false, "\x1B&a576H", "\x1B*t100R", 480, 80},
      {"EGA upright", ega(), false, "\x1B&a576H", "\x1B*t100R", 350, 80},
      {"EGA rotated", ega(), true, "\x1B&a990h990V", "\x1B*t75R", 640, 44},   // 350 / 8
      {"AT&T rotated", att(), true, "\x1B&a960h990V", "\x1B*t75R", 640, 50},  // 400 / 8
      {"VGA rotated", vga(), true, "\x1B&a576h990V", "\x1B*t75R", 640, 60},   // 480 / 8
      {"Hercules rotated", herc(), true, "\x1B&a990h684V", "\x1B*t75R", 720, 44},
  };
  for (const Case& c : cases) {
    const Bytes s = pcl_stream(c.image, PrintJob{c.rotated, false, 1});
    const std::string head = kPortrait + c.position + c.resolution + kStartRaster;
    const std::string row_start = "\x1B*b" + std::to_string(c.row_bytes) + "W";
    const size_t tail = kEndRaster.size() + (c.rotated ? kEject.size() : 1);
    ASSERT_EQ(s.size(), head.size() + c.rows * (row_start.size() + c.row_bytes) + tail) << c.name;
    EXPECT_EQ(slice(s, 0, head.size()), bytes_of(head)) << c.name;
    EXPECT_EQ(slice(s, head.size(), row_start.size()), bytes_of(row_start)) << c.name;
  }
}

TEST(DeskJetStream, TheRowsBeyondTheBottomFillTheFirstByteWithBlanks) {
  PrintImage image = ega();  // 44 bytes cover 352 rows: rows 350 and 351 are bits 6, 7
  for (int y = 344; y < 350; ++y) image.set(0, y, true);
  const Bytes plain = pcl_stream(image, PrintJob{true, false, 6});
  const Bytes inverted = pcl_stream(image, PrintJob{true, true, 6});
  const size_t first = kPortrait.size() + 11 + 6 + kStartRaster.size() + 6;
  EXPECT_EQ(plain[first], 0x3F);
  EXPECT_EQ(inverted[first], 0xC0);
  EXPECT_EQ(inverted[first + 1], 0xFF);
  EXPECT_EQ(inverted[first - 6], 0x1B);  // the commands stay as they are
}

}  // namespace
