#include "graphics/print_escp.h"

#include "graphics/print_bytes.h"

namespace {

// ESC 3 n sets the line spacing to n/216 inch: 24 is the height of one 8-pin band.
constexpr uint8_t kBandSpacing = 24;
// The mode that ESC "L" (double density) stands for; every other mode goes in ESC "*".
constexpr uint8_t kDoubleDensityMode = 1;
// The CRT mode (80 dpi): a 640-dot band fills the line, so no line feed is sent.
constexpr uint8_t kNoLineFeedMode = 4;

uint8_t escp_mode(uint8_t mode) {
  mode &= 7;
  return mode == 0 ? 4 : mode;
}

void band_start(PrintBytes& out, uint8_t mode, int columns) {
  if (mode == kDoubleDensityMode) {
    out.command("\x1BL");
  } else {
    out.command("\x1B*");
    out.byte(mode);
  }
  out.byte(static_cast<uint8_t>(columns & 0xFF));
  out.byte(static_cast<uint8_t>((columns >> 8) & 0xFF));
}

void band_end(PrintBytes& out, uint8_t mode) {
  if (mode == kNoLineFeedMode) return;
  out.byte(kLineFeed);
  out.byte(kCarriageReturn);
}

// Screen rows top to bottom give the bits from the most significant down; with 4-row
// bands each row sets two neighbouring bits (two dots high).
uint8_t upright_byte(const PrintImage& image, int x, int top, int rows) {
  const int dots_per_row = 8 / escp_band_rows(image.cell_class);
  uint8_t b = 0;
  for (int r = 0; r < rows; ++r) {
    if (!image.at(x, top + r)) continue;
    const uint8_t dots = dots_per_row == 2 ? 0x3 : 0x1;
    b |= static_cast<uint8_t>(dots << (8 - dots_per_row * (r + 1)));
  }
  return b;
}

void upright_band(PrintBytes& out, const PrintImage& image, uint8_t mode, int top, int rows) {
  band_start(out, mode, image.width);
  for (int x = 0; x < image.width; ++x) out.data(upright_byte(image, x, top, rows));
  band_end(out, mode);
}

// The left-most of the band's columns in bit 0.
uint8_t rotated_byte(const PrintImage& image, int left, int y) {
  uint8_t b = 0;
  for (int i = 0; i < 8; ++i) {
    if (image.at(left + i, y)) b |= static_cast<uint8_t>(1u << i);
  }
  return b;
}

void rotated_band(PrintBytes& out, const PrintImage& image, uint8_t mode, int left) {
  const int repeat = escp_rotated_repeat(image.cell_class);
  band_start(out, mode, image.height * repeat);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t b = rotated_byte(image, left, y);
    for (int k = 0; k < repeat; ++k) out.data(b);
  }
  band_end(out, mode);
}

}  // namespace

int escp_band_rows(uint8_t cell_class) { return cell_class == 1 ? 4 : 8; }

int escp_rotated_repeat(uint8_t cell_class) {
  switch (cell_class) {
    case 1: return 4;
    case 2:
    case 3: return 2;
    default: return 1;
  }
}

std::vector<uint8_t> escp_stream(const PrintImage& image, const PrintJob& job) {
  const uint8_t mode = escp_mode(job.mode);
  PrintBytes out(job.inverted);
  out.command("\x1B" "3");
  out.byte(kBandSpacing);
  if (job.rotated) {
    const int full_bands = image.width / 8;
    if (image.width % 8 != 0) rotated_band(out, image, mode, full_bands * 8);
    for (int b = full_bands - 1; b >= 0; --b) rotated_band(out, image, mode, b * 8);
    out.byte(kFormFeed);
  } else {
    const int rows = escp_band_rows(image.cell_class);
    const int full_bands = image.height / rows;
    for (int b = 0; b < full_bands; ++b) upright_band(out, image, mode, b * rows, rows);
    const int rest = image.height % rows;
    if (rest != 0) upright_band(out, image, mode, full_bands * rows, rest);
  }
  out.command("\x1B" "2");
  return out.take();
}
