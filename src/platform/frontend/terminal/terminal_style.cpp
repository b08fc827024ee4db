/*
 * Turns a PC attribute byte into something a terminal can draw in two steps: an adapter function
 * first resolves it to PC colours and underline, and term_style then maps those to terminal colour
 * numbers and video attributes for the given colour depth. Cursor shape is reduced separately from
 * its scan lines. The functions keep no state, so they can be called in any order.
 */
#include "platform/frontend/terminal/terminal_style.h"

#include <array>

#include "platform/framebuffer.h"

namespace pc::term {
namespace {

// PC colour order (blue before red) to the ANSI order of terminals.
constexpr std::array<short, 8> kAnsiOf = {0, 4, 2, 6, 1, 5, 3, 7};

// Weighted brightness from 0 to 25500 (the weights add up to 100); left undivided because it only
// serves comparisons.
int luminance(uint8_t pc_colour) {
  const uint32_t rgb = pc_palette()[pc_colour & 15];
  return 30 * static_cast<int>((rgb >> 16) & 0xFF) + 59 * static_cast<int>((rgb >> 8) & 0xFF) +
         11 * static_cast<int>(rgb & 0xFF);
}

}  // namespace

CellStyle colour_adapter_style(uint8_t attr) {
  return CellStyle{static_cast<uint8_t>(attr & 0x0F), static_cast<uint8_t>(attr >> 4), false};
}

CellStyle mono_adapter_style(uint8_t attr) {
  // The adapter looks at foreground and background without their intensity bits.
  const uint8_t colours = attr & 0x77;
  // Intensity bits alone don't make a cell visible: 0x08, 0x80 and 0x88 end here too.
  if (colours == 0x00) return CellStyle{0, 0, false};
  if (colours == 0x70) return CellStyle{0, static_cast<uint8_t>(attr & 0x80 ? 15 : 7), false};
  // Every other background is drawn black, so 0x17 looks like 0x07; 0x01 and 0x09 are both
  // underlined, the second bright.
  return CellStyle{static_cast<uint8_t>(attr & 0x08 ? 15 : 7), 0, (attr & 0x07) == 1};
}

TermStyle term_style(const CellStyle& s, ColourDepth depth) {
  TermStyle t;
  t.underline = s.underline;
  switch (depth) {
    case ColourDepth::Sixteen:
      // The intensity bit is kept outside the table: PC colour 9 gives kAnsiOf[1] + 8 = 12.
      t.fg = static_cast<short>(kAnsiOf[s.fg & 7] + (s.fg & 8));
      t.bg = static_cast<short>(kAnsiOf[s.bg & 7] + (s.bg & 8));
      break;
    case ColourDepth::Eight:
      t.fg = kAnsiOf[s.fg & 7];
      t.bg = kAnsiOf[s.bg & 7];
      t.bold = s.fg & 8;
      break;
    case ColourDepth::None:
      // Equal brightness stays normal video, and bold is dropped in reverse.
      t.reverse = luminance(s.bg) > luminance(s.fg);
      t.bold = !t.reverse && (s.fg & 8);
      break;
  }
  return t;
}

CursorLook cursor_look(const CursorState& c, bool mono) {
  if (!c.visible()) return CursorLook::Hidden;
  const int cell_lines = mono ? 14 : 8;
  const int height = c.end_line - c.start_line + 1;
  return height * 4 <= cell_lines ? CursorLook::Underline : CursorLook::Block;
}

}  // namespace pc::term
