// Renders a font file as a PNG sheet for checking the glyphs by eye:
//   fonsheet FILE.FON OUT.png [FIRST_ROW LAST_ROW SCALE]
// Rows of 16 glyphs (code = row * 16 + column; rows 0-15 unless given), each on a grey
// frame, enlarged 3 times unless given.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/frontend/common/png_write.h"

namespace {

constexpr int kGap = 2;

// Pixel (x, y) of glyph code in a font file of the given size.
bool lit(const std::vector<uint8_t>& font, int code, int x, int y) {
  if (font.size() == 285) {  // small font: codes 32..126, 3 bytes, bottom rows first
    if (code < 32 || code > 126 || x >= 4) return false;
    const uint8_t b = font[3 * (code - 32) + 2 - y / 2];
    const int nibble = (y % 2) ? b >> 4 : b & 15;
    return nibble & (8 >> x);
  }
  const int rows = static_cast<int>(font.size() / 256);
  return x < 8 && y < rows && (font[code * rows + y] & (0x80 >> x));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 6) {
    std::fprintf(stderr, "usage: fonsheet FILE.FON OUT.png [FIRST_ROW LAST_ROW SCALE]\n");
    return 2;
  }
  const int first = argc == 6 ? std::clamp(std::atoi(argv[3]), 0, 15) : 0;
  const int last = argc == 6 ? std::clamp(std::atoi(argv[4]), first, 15) : 15;
  const int scale = argc == 6 ? std::clamp(std::atoi(argv[5]), 1, 16) : 3;
  std::FILE* f = std::fopen(argv[1], "rb");
  if (f == nullptr) {
    std::fprintf(stderr, "fonsheet: cannot open %s\n", argv[1]);
    return 1;
  }
  std::vector<uint8_t> font(8192);
  font.resize(std::fread(font.data(), 1, font.size(), f));
  std::fclose(f);
  const bool small = font.size() == 285;
  if (!small && font.size() != 2048 && font.size() != 3584 && font.size() != 4096) {
    std::fprintf(stderr, "fonsheet: %s has an unknown size %zu\n", argv[1], font.size());
    return 1;
  }
  const int gw = small ? 4 : 8, gh = small ? 6 : static_cast<int>(font.size() / 256);
  const int cell_w = gw * scale + kGap, cell_h = gh * scale + kGap;
  const int w = 16 * cell_w + kGap, h = (last - first + 1) * cell_h + kGap;
  std::vector<uint8_t> px(static_cast<size_t>(w) * h, 8);  // dark grey frame
  for (int code = first * 16; code < (last + 1) * 16; ++code) {
    const int ox = (code % 16) * cell_w + kGap, oy = (code / 16 - first) * cell_h + kGap;
    for (int y = 0; y < gh * scale; ++y)
      for (int x = 0; x < gw * scale; ++x)
        px[static_cast<size_t>(oy + y) * w + ox + x] = lit(font, code, x / scale, y / scale) ? 15 : 1;
  }
  if (!pc::write_indexed_png(argv[2], w, h, px.data(), pc::pc_palette())) {
    std::fprintf(stderr, "fonsheet: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
