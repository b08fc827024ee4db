#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/frontend/common/frame_compose.h"

namespace pc {

// The graphics screen for a terminal that cannot show pixels: every cell of a cols x
// rows grid shows its piece of the framebuffer as braille dots (2 x 4 dots a cell) in
// the cell's most used colour; text drawn in pixels that still stands (framebuffer.h,
// PixelText) and the text the graphics text console wrote stand on top as real
// characters, and their pixels make no dots.
struct PlotCell {
  char32_t ch = U' ';
  uint8_t fg = 7;  // palette index
  uint8_t bg = 0;
  bool operator==(const PlotCell&) const = default;
};

std::vector<PlotCell> render_plot_cells(const Framebuffer& fb, int cols, int rows);

// Sixel graphics of a graphics screen, resampled (nearest pixel) to width x height.
std::string sixel_encode(const IndexedFrame& image, int width, int height);

}  // namespace pc
