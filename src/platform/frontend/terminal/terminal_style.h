#pragma once
#include <cstdint>

#include "platform/screen.h"

// How a PC attribute byte looks in a terminal. Pure, so the colour and monochrome
// rules are testable without one.
namespace pc::term {

// What the display makes of an attribute, in PC colours 0..15.
struct CellStyle {
  uint8_t fg = 7, bg = 0;
  bool underline = false;
  bool operator==(const CellStyle&) const = default;
};

// A colour adapter: low nibble foreground, high nibble background with bit 7 as the
// background's intensity (we never blink).
CellStyle colour_adapter_style(uint8_t attr);
// The monochrome adapter of video mode 7: normal, bright, reverse, underline (for
// foreground 1) and dark (nothing visible) attributes, grey or white on black.
CellStyle mono_adapter_style(uint8_t attr);

// What the terminal can do with colours.
enum class ColourDepth { None, Eight, Sixteen };

// A style in the terminal's terms: colour numbers of the terminal (-1 its default)
// and video attributes.
struct TermStyle {
  short fg = -1, bg = -1;
  bool bold = false, reverse = false, underline = false;
  bool operator==(const TermStyle&) const = default;
};
// With 16 colours each PC colour has its own; with 8 a bright foreground becomes
// bold and a bright background its normal colour; without colours the brighter of
// the two decides between normal and reverse video.
TermStyle term_style(const CellStyle& s, ColourDepth depth);

// The text cursor as a terminal can draw it.
enum class CursorLook { Hidden, Underline, Block };
// A cursor of a quarter of the cell's scan lines or less is an underline; the cell
// has 8 lines on a colour adapter and 14 on the monochrome one.
CursorLook cursor_look(const CursorState& c, bool mono);

}  // namespace pc::term
