// Saving a rectangle of the screen into memory and putting it back.
//
// Image layout (all numbers little endian):
//   0  2  width in pixels          2  2  height
//   4  1  bits per pixel (1, 2, 4) 5  1  0
//   6     the pixels, row by row, each row padded to whole bytes, the leftmost pixel
//         in the highest bits of its byte
//   then the text cells whose centres lie in the rectangle:
//   +0 2  left edge of the first cell minus the image's left edge (pixels, signed)
//   +2 2  top edge of the first cell minus the image's top edge
//   +4 1  columns      +5 1  rows
//   +6    columns x rows cells, row by row, each character then attribute
//   and zero up to the size image_size() gives, which reserves room for the largest
//   grid of cells a rectangle of that size can hold, so the size depends on the size
//   of the rectangle only.
#include <algorithm>
#include <cstring>

#include "platform/framebuffer.h"
#include "platform/gfx/state.h"

namespace pc::gfx {
namespace {

using detail::Rect;
using detail::state;

constexpr size_t kHeaderSize = 6, kTextHeaderSize = 6, kCellBytes = 2;
constexpr size_t kMaxImageSize = 0xFFFF;  // the size is a 16-bit number

size_t row_bytes(int w, int bpp) { return (static_cast<size_t>(w) * bpp + 7) / 8; }

size_t pixel_bytes(int w, int h, int bpp) { return row_bytes(w, bpp) * static_cast<size_t>(h); }

size_t full_size(int w, int h) {
  int cols, rows;
  const int cells = detail::text_cells_max(w, h, cols, rows);
  return kHeaderSize + pixel_bytes(w, h, state().info.bits_per_pixel()) + kTextHeaderSize +
         kCellBytes * static_cast<size_t>(cells);
}

void put16(uint8_t* p, int v) {
  p[0] = static_cast<uint8_t>(v & 0xFF);
  p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}
int get16u(const uint8_t* p) { return p[0] | (p[1] << 8); }
int get16s(const uint8_t* p) { return static_cast<int16_t>(get16u(p)); }

int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The rectangle in screen pixels from viewport corners in any order.
Rect screen_box(int x1, int y1, int x2, int y2) {
  const int ox = state().vp.x1, oy = state().vp.y1;
  return {std::min(x1, x2) + ox, std::min(y1, y2) + oy, std::max(x1, x2) + ox,
          std::max(y1, y2) + oy};
}

}  // namespace

uint16_t image_size(int x1, int y1, int x2, int y2) {
  if (!state().active) {
    detail::set_result(kError);
    return 0;
  }
  const Rect r = screen_box(x1, y1, x2, y2);
  const size_t n = full_size(r.x2 - r.x1 + 1, r.y2 - r.y1 + 1);
  if (n > kMaxImageSize) {
    detail::set_result(kError);
    return 0;
  }
  return static_cast<uint16_t>(n);
}

bool get_image(int x1, int y1, int x2, int y2, uint8_t* buffer, size_t buffer_size) {
  const uint8_t* px = detail::active_pixels();
  const Rect r = screen_box(x1, y1, x2, y2);
  const int w = r.x2 - r.x1 + 1, h = r.y2 - r.y1 + 1;
  if (px == nullptr || buffer == nullptr || full_size(w, h) > kMaxImageSize ||
      buffer_size < full_size(w, h)) {
    detail::set_result(kError);
    return false;
  }
  const int bpp = state().info.bits_per_pixel();
  const int screen_w = state().info.width;
  std::memset(buffer, 0, full_size(w, h));
  put16(buffer, w);
  put16(buffer + 2, h);
  buffer[4] = static_cast<uint8_t>(bpp);
  uint8_t* out = buffer + kHeaderSize;
  const size_t rb = row_bytes(w, bpp);
  // Only the part on the screen is read; the rest stays 0.
  const Rect on = detail::intersect(detail::screen_rect(), r);
  for (int sy = on.y1; sy <= on.y2; ++sy) {
    const uint8_t* src = px + static_cast<size_t>(sy) * screen_w;
    uint8_t* row = out + rb * static_cast<size_t>(sy - r.y1);
    for (int sx = on.x1; sx <= on.x2; ++sx) {
      const int bit = (sx - r.x1) * bpp;  // bit offset of the pixel in its row
      row[bit >> 3] |= static_cast<uint8_t>(src[sx] << (8 - bpp - (bit & 7)));
    }
  }
  out += rb * static_cast<size_t>(h);
  const detail::CellSpan span = detail::text_cells_centred_in(r);
  const Framebuffer& fb = framebuffer();
  put16(out, span.col0 * fb.cell_width - r.x1);
  put16(out + 2, span.row0 * fb.cell_height - r.y1);
  out[4] = static_cast<uint8_t>(span.cols);
  out[5] = static_cast<uint8_t>(span.rows);
  uint8_t* cell = out + kTextHeaderSize;
  for (int row = 0; row < span.rows; ++row)
    for (int col = 0; col < span.cols; ++col, cell += kCellBytes) {
      const Cell c = detail::text_cell(span.col0 + col, span.row0 + row);
      cell[0] = c.ch;
      cell[1] = c.attr;
    }
  return true;
}

bool put_image(int x, int y, const uint8_t* buffer, size_t buffer_size) {
  uint8_t* px = detail::active_pixels();
  if (px == nullptr || buffer == nullptr || buffer_size < kHeaderSize + kTextHeaderSize) {
    detail::set_result(kError);
    return false;
  }
  const int w = get16u(buffer), h = get16u(buffer + 2), bpp = buffer[4];
  const size_t pixels_end = kHeaderSize + pixel_bytes(w, h, bpp);
  if (w < 1 || h < 1 || bpp != state().info.bits_per_pixel() ||
      buffer_size < pixels_end + kTextHeaderSize) {
    detail::set_result(kError);
    return false;
  }
  const uint8_t* text = buffer + pixels_end;
  const int cols = text[4], rows = text[5];
  if (buffer_size < pixels_end + kTextHeaderSize + kCellBytes * static_cast<size_t>(cols) * rows) {
    detail::set_result(kError);
    return false;
  }
  const Rect dest{x + state().vp.x1, y + state().vp.y1, x + state().vp.x1 + w - 1,
                  y + state().vp.y1 + h - 1};
  const Rect clip = detail::intersect(detail::clip_rect(), dest);
  const int screen_w = state().info.width;
  const size_t rb = row_bytes(w, bpp);
  const int mask = (1 << bpp) - 1;
  for (int sy = clip.y1; sy <= clip.y2; ++sy) {
    const uint8_t* in = buffer + kHeaderSize + rb * static_cast<size_t>(sy - dest.y1);
    uint8_t* dst = px + static_cast<size_t>(sy) * screen_w;
    for (int sx = clip.x1; sx <= clip.x2; ++sx) {
      const int bit = (sx - dest.x1) * bpp;
      dst[sx] = static_cast<uint8_t>((in[bit >> 3] >> (8 - bpp - (bit & 7))) & mask);
    }
  }
  // The cells under the image take the image's cells; a shift that is not a whole
  // number of cells moves them to the nearest cells.
  if (!clip.empty()) {
    const detail::CellSpan under = detail::text_cells_centred_in(clip);
    for (int row = 0; row < under.rows; ++row)
      for (int col = 0; col < under.cols; ++col)
        detail::text_set_cell(under.col0 + col, under.row0 + row, Cell{0, 0});
    const int cw = std::max(1, framebuffer().cell_width), chh = std::max(1, framebuffer().cell_height);
    const int left = dest.x1 + get16s(text), top = dest.y1 + get16s(text + 2);
    const uint8_t* cell = text + kTextHeaderSize;
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < cols; ++col, cell += kCellBytes) {
        const int c0 = floor_div(left + col * cw + cw / 2, cw);
        const int r0 = floor_div(top + row * chh + chh / 2, chh);
        if (clip.contains(c0 * cw + cw / 2, r0 * chh + chh / 2))
          detail::text_set_cell(c0, r0, Cell{cell[0], cell[1]});
      }
  }
  detail::changed();
  return true;
}

}  // namespace pc::gfx
