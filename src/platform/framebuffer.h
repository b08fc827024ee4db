#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/cell.h"

namespace pc {

// The graphics screen as front ends and dumps see it. The graphics library draws into
// it; a front end shows the visual page and, where it cannot show pixels, the text
// layer: every character the graphics text console drew, with its colour, in a grid of
// cells.
struct Framebuffer {
  bool active = false;  // graphics mode is on
  int width = 640, height = 480;
  int colours = 16;  // 2 for CGA high resolution, Hercules and mono modes
  // Palette index to 0xRRGGBB.
  std::array<uint32_t, 16> palette{};
  // Pages of width*height palette indexes; the library draws into active_page and the
  // screen shows visual_page.
  std::vector<std::vector<uint8_t>> pages;
  int active_page = 0, visual_page = 0;
  // The text layer: cells whose ch is 0 hold no text. attr low nibble is the colour.
  int text_cols = 80, text_rows = 25;
  int cell_width = 8, cell_height = 16;  // pixel size of a text cell
  std::vector<Cell> text_layer;
  // Changes whenever anything shown changed.
  uint64_t generation = 0;

  const uint8_t* visual_pixels() const {
    return pages.empty() ? nullptr : pages[visual_page].data();
  }
};

Framebuffer& framebuffer();

// The standard 16-colour PC palette (EGA/VGA defaults).
std::array<uint32_t, 16> pc_palette();

}  // namespace pc
