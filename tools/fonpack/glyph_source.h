#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The committed glyph sources (data/fonts/glyphs-*.txt): '#' comment lines, then one
// line a glyph, the code in hex, a blank and the rows top first in hex digits.
struct GlyphSource {
  int digits_per_row = 0;  // 2 for 8-pixel rows, 1 for 4-pixel rows
  std::array<std::vector<uint8_t>, 256> rows;  // empty: code absent
};

// Reads a source whose rows have the given number of hex digits; false with a message naming the line on any malformed or repeated
// glyph, or rows of different counts.
bool read_glyph_source(const std::string& path, int digits_per_row, GlyphSource& out,
                       std::string& error);
