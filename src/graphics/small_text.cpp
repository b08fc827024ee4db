#include <algorithm>
#include <cctype>

#include "graphics/display.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "platform/gfx/graphics.h"

unsigned char small_font[kSmallFontBytes] = {};

namespace {

constexpr size_t kSmallTextCapacity = 80;
constexpr int kFirstGlyph = 32, kLastGlyph = 126;
constexpr int kGlyphColumns = 4, kGlyphRows = 6;
constexpr uint8_t kEscape = 27;

struct Clip {
  bool on;
  int width, height;
};

// One font pixel: a square of scale x scale screen pixels, cut to the window if asked.
void font_pixel(int x0, int y0, int scale, const Clip& clip) {
  int x1 = x0 + scale - 1, y1 = y0 + scale - 1;
  int xa = x0, ya = y0;
  if (clip.on) {
    xa = std::max(xa, 0);
    ya = std::max(ya, 0);
    x1 = std::min(x1, clip.width);
    y1 = std::min(y1, clip.height);
  }
  for (int y = ya; y <= y1; ++y) {
    for (int x = xa; x <= x1; ++x) pc::gfx::put_pixel(x, y, plot_drawing_color);
  }
}

// Row i of a glyph: rows 0 and 1 are the low and high nibble of the third byte, rows 2
// and 3 of the second, rows 4 and 5 of the first; the nibble's top bit is column 0.
int glyph_row_bits(uint8_t ch, int row) {
  const uint8_t byte = small_font[3 * (ch - kFirstGlyph) + 2 - row / 2];
  return row % 2 == 0 ? byte & 0x0F : byte >> 4;
}

void glyph_draw(uint8_t ch, int scale, int py, int px, const Clip& clip) {
  if (ch < kFirstGlyph || ch > kLastGlyph) return;  // the font has no such glyph
  for (int row = 0; row < kGlyphRows; ++row) {
    const int bits = glyph_row_bits(ch, row);
    for (int col = 0; col < kGlyphColumns; ++col) {
      if (bits & (0x8 >> col)) {
        font_pixel(px + scale * col, py + scale * (row - 2) + 1, scale, clip);
      }
    }
  }
}

// A symbol in the text; returns how far the text position moves past it.
int symbol_draw(int kind, int t, int scale, int py, int px) {
  switch (kind) {
    case 1:
    case 2:
      marker_draw(kind, t, px + t, py + scale);
      break;
    case 3:
      pc::gfx::rectangle(px, py - 1, px + 2 * t, py + 2 * t - 1);
      break;
    case 4:
      filled_bar(px, py - 1, px + 2 * t, py + 2 * t - 1);
      break;
    case 5:
      diamond_draw(t + 1, px + (3 * t) / 2, py + t - 1);
      return 3 * t + t;
    case 6:
      wye_draw(t, px + t, py + t - 1);
      break;
    case 7:
      marker_draw(7, t, px + 2 * t, py + t - 1);
      return 3 * t + 2 * t;
    case 8:
      pc::gfx::circle(px + t, py + t / 2, t + 1);
      break;
    default:
      break;  // not a symbol: only the space it would take
  }
  return 3 * t;
}

}  // namespace

void small_text_draw(const std::string& text_in, int scale, int py, int px) {
  const std::string text = text_in.substr(0, kSmallTextCapacity);
  line_style_apply(kStyleSolid);
  const Clip clip{clip_on && !screen_bracket_open(), window_width_px(), window_height_px()};
  // Each run of characters between symbols is noted as text where it was drawn.
  size_t run_start = 0;
  int run_px = px;
  auto note_run = [&](size_t end) {
    if (end > run_start)
      pc::gfx::note_pixel_text(run_px, py - 2 * scale + 1, px - 2 * scale - 1, py + 4 * scale,
                               std::string_view(text).substr(run_start, end - run_start),
                               plot_drawing_color);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t ch = static_cast<uint8_t>(text[i]);
    if (ch != kEscape) {
      glyph_draw(ch, scale, py, px, clip);
      px += 6 * scale;
      continue;
    }
    note_run(i);
    if (i + 1 >= text.size()) {  // a trailing escape stands for nothing
      run_start = text.size();
      break;
    }
    const char kind_char = text[++i];
    const int kind = std::isdigit(static_cast<unsigned char>(kind_char)) ? kind_char - '0' : -1;
    int size = scale;
    if (i + 2 < text.size() && text[i + 1] == '@' &&
        std::isdigit(static_cast<unsigned char>(text[i + 2]))) {
      size = text[i + 2] - '0';
      i += 2;
    }
    px += symbol_draw(kind, size, scale, py, px);
    line_style_apply(kStyleSolid);  // the markers put the remembered style back
    run_start = i + 1;
    run_px = px;
  }
  note_run(text.size());
  line_style_apply(remembered_line_style);
}
