#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace pc {

// Turns the virtual PC's screen into RGB pixels, for front ends that show pixels.
//
// Text mode: 80x25 cells of 9x16 pixels (720x400), as a VGA draws them: the 8x16 glyph
// in the first eight columns, the ninth column blank except for the line characters
// 192..223, which repeat their eighth column there.
struct ComposedFrame {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB
};

// The 8x16 glyphs, 256 x 16 rows, most significant bit leftmost; loaded from the
// program's 16X8.FON beside the executable.
struct TextFont {
  std::array<uint8_t, 256 * 16> rows{};
  bool loaded = false;
};
// Finds and reads 16X8.FON in the given folder. False when it is missing or short.
bool load_text_font(const std::string& folder, TextFont& font);

constexpr int kTextCellWidth = 9, kTextCellHeight = 16;

// Composes the text screen: cells from the visible page, the hardware cursor when
// cursor_on (the blink phase), the mouse pointer as an inverted cell when visible, and a
// monochrome adapter's look in video mode 7.
void compose_text(const TextFont& font, bool cursor_on, ComposedFrame& out);
// Composes again only the cell under the hardware cursor of a frame compose_text made
// (the cursor's blink changes nothing else); its column and row from 0. False when the
// cursor is not on the screen or the frame is not a text frame.
bool compose_cursor_cell(const TextFont& font, bool cursor_on, ComposedFrame& out, int& col,
                         int& row);
// Whether the hardware cursor shows on the text screen (visible and on it): only then
// does the blink phase change the picture.
bool text_cursor_shown();
// Composes the graphics screen: the framebuffer's visual page in its palette, with the
// mouse pointer drawn from the driver's masks when visible.
void compose_graphics(ComposedFrame& out, const Framebuffer& fb = framebuffer());

// The graphics screen as palette indexes, for encoders that keep the palette (sixel).
struct IndexedFrame {
  int width = 0, height = 0;
  std::vector<uint8_t> px;  // width*height palette indexes
  std::array<uint32_t, 16> palette{};
};
// The visual page with the mouse pointer drawn in, as compose_graphics shows it.
void compose_graphics_indexed(IndexedFrame& out, const Framebuffer& fb = framebuffer());

// How a monochrome adapter shows an attribute: foreground and background colour and
// whether the cell is underlined.
struct MonoLook {
  uint32_t fg, bg;
  bool underline;
};
MonoLook mono_look(uint8_t attr);

}  // namespace pc
