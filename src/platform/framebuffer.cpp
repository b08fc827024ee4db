/*
 * Holds the one screen shared by everything that calls framebuffer(), and tells by comparing
 * pixels, not by tracking draws, whether a text still stands.
 */
#include "platform/framebuffer.h"

#include <algorithm>
#include <cstddef>

namespace pc {

Framebuffer& framebuffer() {
  static Framebuffer fb;
  return fb;
}

bool pixel_text_shown(const Framebuffer& fb, const PixelText& t) {
  const uint8_t* px = fb.visual_pixels();
  if (px == nullptr || t.page != fb.visual_page || t.x1 < 0 || t.y1 < 0 || t.x2 >= fb.width ||
      t.y2 >= fb.height || t.x1 > t.x2 || t.y1 > t.y2)
    return false;
  // Edges are inclusive: x1 = 8 to x2 = 15 is 8 wide. A shorter stored block would let the row
  // comparison read past its end.
  const size_t w = static_cast<size_t>(t.x2 - t.x1 + 1);
  if (t.pixels.size() != w * static_cast<size_t>(t.y2 - t.y1 + 1)) return false;
  for (int y = t.y1; y <= t.y2; ++y) {
    const uint8_t* row = px + static_cast<size_t>(y) * fb.width + t.x1;
    if (!std::equal(row, row + w, t.pixels.begin() + static_cast<std::ptrdiff_t>((y - t.y1) * w)))
      return false;
  }
  return true;
}

std::array<uint32_t, 16> pc_palette() {
  // Not applied by itself: a new Framebuffer's palette starts all zero.
  return {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
          0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
}

}  // namespace pc
