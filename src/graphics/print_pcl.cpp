#include "graphics/print_pcl.h"

#include "graphics/print_bytes.h"

namespace {

constexpr int kUprightDpi = 100, kRotatedDpi = 75;

// Pixels x = 8k .. 8k + 7 of row y in byte k, the left-most in the most significant bit.
void upright_row(PrintBytes& out, const PrintImage& image, const PclLayout& layout, int y) {
  for (int k = 0; k < layout.row_bytes; ++k) {
    uint8_t b = 0;
    for (int i = 0; i < 8; ++i) {
      if (image.at(8 * k + i, y)) b |= static_cast<uint8_t>(0x80 >> i);
    }
    out.data(b);
  }
}

// Column x from the bottom of the screen upward: byte k covers the rows of group
// count - k - 1, row i of a group in bit i (two bits a row with 4-row groups), so the
// row nearest the bottom is the most significant bit.
void rotated_row(PrintBytes& out, const PrintImage& image, const PclLayout& layout, int x) {
  const int dots = 8 / layout.rows_per_byte;
  const uint8_t row_bits = dots == 2 ? 0x3 : 0x1;
  for (int k = 0; k < layout.row_bytes; ++k) {
    const int first = layout.rows_per_byte * (layout.row_bytes - k - 1);
    uint8_t b = 0;
    for (int j = 0; j < layout.rows_per_byte; ++j) {
      if (image.at(x, first + j)) b |= static_cast<uint8_t>(row_bits << (dots * j));
    }
    out.data(b);
  }
}

void raster_row_start(PrintBytes& out, int bytes) {
  out.command("\x1B*b");
  out.number(bytes);
  out.command("W");
}

}  // namespace

PclLayout pcl_layout(const PrintImage& image, bool rotated) {
  PclLayout layout;
  if (!rotated) {
    const bool wide_cells = image.width_class == 2;
    layout.left = wide_cells ? 288 : 576;
    layout.row_bytes = wide_cells ? 90 : 80;
    layout.resolution = kUprightDpi;
    layout.row_repeat = image.cell_class == 1 ? 2 : 1;
    return layout;
  }
  switch (image.cell_class) {
    case 2: layout.left = 990; layout.row_bytes = 44; break;
    case 4: layout.left = 576; layout.row_bytes = 60; break;
    default: layout.left = 960; layout.row_bytes = 50; break;  // classes 1 and 3
  }
  layout.top = image.width_class == 2 ? 684 : 990;
  layout.resolution = kRotatedDpi;
  layout.rows_per_byte = image.cell_class == 1 ? 4 : 8;
  return layout;
}

std::vector<uint8_t> pcl_stream(const PrintImage& image, const PrintJob& job) {
  const PclLayout layout = pcl_layout(image, job.rotated);
  PrintBytes out(job.inverted);
  out.command("\x1B&l0O");
  out.command("\x1B&a");
  out.number(layout.left);
  if (job.rotated) {
    out.command("h");
    out.number(layout.top);
    out.command("V");
  } else {
    out.command("H");
  }
  out.command("\x1B*t");
  out.number(layout.resolution);
  out.command("R\x1B*r1A");
  if (job.rotated) {
    for (int x = 0; x < image.width; ++x) {
      raster_row_start(out, layout.row_bytes);
      rotated_row(out, image, layout, x);
    }
  } else {
    for (int y = 0; y < image.height; ++y) {
      for (int r = 0; r < layout.row_repeat; ++r) {
        raster_row_start(out, layout.row_bytes);
        upright_row(out, image, layout, y);
      }
    }
  }
  out.command("\x1B*rbC");
  if (job.rotated) {
    out.command("\x1B&l0H");
  } else {
    out.byte(kLineFeed);
  }
  return out.take();
}
