#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cell.h"

namespace pc {

// Text a program drew in pixels with a font of its own (axis numbers, units, a date):
// its box in screen pixels (inclusive), its characters (code page 437) and colour, the
// page it went to and that box's pixels as drawn. A front end that shows characters
// shows it as text while the box still holds those pixels: nothing drew over it, or a
// saved image put it back.
struct PixelText {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  uint8_t colour = 0;
  int page = 0;
  std::vector<uint8_t> pixels;  // the box's palette indexes, row by row
};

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
  // Text drawn in pixels, every page's, oldest first.
  std::vector<PixelText> pixel_texts;
  // Changes whenever anything shown changed.
  uint64_t generation = 0;

  const uint8_t* visual_pixels() const {
    return pages.empty() ? nullptr : pages[visual_page].data();
  }
};

Framebuffer& framebuffer();

// Whether a text drawn in pixels still stands on the visual page as it was drawn.
bool pixel_text_shown(const Framebuffer& fb, const PixelText& t);

// The standard 16-colour PC palette (EGA/VGA defaults).
std::array<uint32_t, 16> pc_palette();

}  // namespace pc
