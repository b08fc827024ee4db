// Packs a glyph source into a font file of the program:
//   fonpack cell SOURCE OUT   256 glyphs, one byte a row (8X8X, 14X9X, 16X8)
//   fonpack small SOURCE OUT  codes 32..126, 3 bytes a glyph (4X6)
#include <cstdio>
#include <string>
#include <vector>

#include "glyph_source.h"

namespace {

constexpr int kSmallFirst = 32, kSmallLast = 126;

// The small font keeps six 4-pixel rows in three bytes, bottom rows first: byte 0
// holds rows 4 (low nibble) and 5, byte 1 rows 2 and 3, byte 2 rows 0 and 1.
void pack_small(const std::vector<uint8_t>& rows, std::vector<uint8_t>& out) {
  out.push_back(static_cast<uint8_t>((rows[4] & 15) | (rows[5] & 15) << 4));
  out.push_back(static_cast<uint8_t>((rows[2] & 15) | (rows[3] & 15) << 4));
  out.push_back(static_cast<uint8_t>((rows[0] & 15) | (rows[1] & 15) << 4));
}

int fail(const std::string& message) {
  std::fprintf(stderr, "fonpack: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return fail("usage: fonpack cell|small SOURCE OUT");
  const std::string kind = argv[1], source = argv[2], target = argv[3];
  if (kind != "cell" && kind != "small") return fail("unknown kind " + kind);
  GlyphSource glyphs;
  std::string error;
  if (!read_glyph_source(source, kind == "cell" ? 2 : 1, glyphs, error)) return fail(error);
  std::vector<uint8_t> bytes;
  if (kind == "cell") {
    for (int code = 0; code < 256; ++code) {
      if (glyphs.rows[code].empty()) return fail(source + ": no glyph for code " + std::to_string(code));
      bytes.insert(bytes.end(), glyphs.rows[code].begin(), glyphs.rows[code].end());
    }
  } else {
    for (int code = kSmallFirst; code <= kSmallLast; ++code) {
      const auto& rows = glyphs.rows[code];
      if (rows.size() != 6)
        return fail(source + ": code " + std::to_string(code) + " needs six 4-pixel rows");
      pack_small(rows, bytes);
    }
  }
  std::FILE* f = std::fopen(target.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
      std::fclose(f) != 0)
    return fail("cannot write " + target);
  return 0;
}
