#include "platform/frontend/common/plot_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/cp437.h"

namespace pc {
namespace {

// Braille dot bits by (column 0..1, row 0..3), as Unicode numbers them.
constexpr uint8_t kDotBit[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

}  // namespace

namespace {

// Marks the pixels that stand for characters: the cells the graphics text console
// wrote and the boxes of text drawn in pixels that is still there. Where the console's
// rows do not line up with the terminal's (19-pixel rows on a 480-line screen), their
// glyph strokes would otherwise stand as dots in the row above or below the text.
std::vector<bool> text_pixels(const Framebuffer& fb, const std::vector<const PixelText*>& texts) {
  std::vector<bool> mask(static_cast<size_t>(fb.width) * fb.height, false);
  const int text_w = std::max(1, fb.cell_width), text_h = std::max(1, fb.cell_height);
  auto mark = [&](int x1, int y1, int x2, int y2) {
    x1 = std::max(0, x1);
    y1 = std::max(0, y1);
    x2 = std::min(fb.width - 1, x2);
    y2 = std::min(fb.height - 1, y2);
    for (int y = y1; y <= y2; ++y)
      std::fill_n(mask.begin() + static_cast<ptrdiff_t>(y) * fb.width + x1, std::max(0, x2 - x1 + 1), true);
  };
  for (int r = 0; r < fb.text_rows; ++r)
    for (int c = 0; c < fb.text_cols; ++c) {
      const size_t i = static_cast<size_t>(r) * fb.text_cols + c;
      if (i < fb.text_layer.size() && fb.text_layer[i].ch != 0)
        mark(c * text_w, r * text_h, (c + 1) * text_w - 1, (r + 1) * text_h - 1);
    }
  for (const PixelText* t : texts) mark(t->x1, t->y1, t->x2, t->y2);
  return mask;
}

// A text drawn in pixels as characters in a row of cells: centred where its characters
// were, in the row of its middle.
void place_pixel_text(const PixelText& t, const Framebuffer& fb, int cols, int rows,
                      std::vector<PlotCell>& out) {
  const int len = static_cast<int>(t.text.size());
  if (len == 0 || len > cols) return;
  const double centre_x = (t.x1 + t.x2 + 1) / 2.0;
  const double centre_y = (t.y1 + t.y2 + 1) / 2.0;
  const int row = std::clamp(static_cast<int>(centre_y * rows / fb.height), 0, rows - 1);
  const int col0 = std::clamp(static_cast<int>(std::lround(centre_x * cols / fb.width - len / 2.0)),
                              0, cols - len);
  for (int k = 0; k < len; ++k) {
    const uint8_t ch = static_cast<uint8_t>(t.text[static_cast<size_t>(k)]);
    PlotCell& cell = out[static_cast<size_t>(row) * cols + col0 + k];
    cell.ch = ch == ' ' ? U' ' : cp437_to_unicode(ch);
    cell.fg = t.colour;
    cell.bg = 0;
  }
}

}  // namespace

std::vector<PlotCell> render_plot_cells(const Framebuffer& fb, int cols, int rows) {
  std::vector<PlotCell> out(static_cast<size_t>(cols) * rows);
  const uint8_t* px = fb.visual_pixels();
  if (px == nullptr || cols <= 0 || rows <= 0) return out;
  std::vector<const PixelText*> texts;
  for (const PixelText& t : fb.pixel_texts)
    if (pixel_text_shown(fb, t)) texts.push_back(&t);
  const std::vector<bool> under_text = text_pixels(fb, texts);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const int x0 = c * fb.width / cols, x1 = (c + 1) * fb.width / cols;
      const int y0 = r * fb.height / rows, y1 = (r + 1) * fb.height / rows;
      uint8_t bits = 0;
      std::array<int, 16> votes{};
      for (int y = y0; y < y1; ++y) {
        const int dy = std::min(3, (y - y0) * 4 / std::max(1, y1 - y0));
        for (int x = x0; x < x1; ++x) {
          const size_t i = static_cast<size_t>(y) * fb.width + x;
          const uint8_t colour = px[i] & 15;
          if (colour == 0 || under_text[i]) continue;  // background, or a character
          const int dx = std::min(1, (x - x0) * 2 / std::max(1, x1 - x0));
          bits |= kDotBit[dy][dx];
          ++votes[colour];
        }
      }
      PlotCell& cell = out[static_cast<size_t>(r) * cols + c];
      if (bits != 0) {
        cell.ch = static_cast<char32_t>(0x2800 + bits);
        int best = 1;
        for (int i = 1; i < 16; ++i)
          if (votes[i] > votes[best]) best = i;
        cell.fg = static_cast<uint8_t>(best);
      }
    }
  }
  // Text wins over dots, the console's over the rest: the key line, headings and
  // read-outs stay readable, and so do the numbers on the axes.
  // On a finer grid a run of the console's characters keeps together from where its
  // first one falls.
  for (const PixelText* t : texts) place_pixel_text(*t, fb, cols, rows, out);
  for (int r = 0; r < fb.text_rows; ++r) {
    int tc = 0;
    for (int c = 0; c < fb.text_cols; ++c, ++tc) {
      const size_t i = static_cast<size_t>(r) * fb.text_cols + c;
      if (i >= fb.text_layer.size() || fb.text_layer[i].ch == 0) continue;
      if (c == 0 || fb.text_layer[i - 1].ch == 0) tc = c * cols / fb.text_cols;
      const int tr = r * rows / fb.text_rows;
      if (tc >= cols || tr >= rows) continue;
      PlotCell& cell = out[static_cast<size_t>(tr) * cols + tc];
      cell.ch = fb.text_layer[i].ch == ' ' ? U' ' : cp437_to_unicode(fb.text_layer[i].ch);
      cell.fg = fb.text_layer[i].attr & 15;
      cell.bg = (fb.text_layer[i].attr >> 4) & 7;
    }
  }
  return out;
}

std::string sixel_encode(const IndexedFrame& fb, int w, int h) {
  const uint8_t* px = fb.px.data();
  if (fb.px.size() < static_cast<size_t>(fb.width) * fb.height || fb.width < 1 || fb.height < 1 ||
      w < 1 || h < 1)
    return {};
  std::string out = "\033Pq\"1;1;" + std::to_string(w) + ";" + std::to_string(h);
  char buf[64];
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = fb.palette[i];
    std::snprintf(buf, sizeof buf, "#%d;2;%d;%d;%d", i, int((rgb >> 16 & 255) * 100 / 255),
                  int((rgb >> 8 & 255) * 100 / 255), int((rgb & 255) * 100 / 255));
    out += buf;
  }
  auto pixel = [&](int x, int y) {
    return px[static_cast<size_t>(y * fb.height / h) * fb.width + x * fb.width / w] & 15;
  };
  for (int band = 0; band < h; band += 6) {
    std::array<bool, 16> used{};
    for (int y = band; y < std::min(h, band + 6); ++y)
      for (int x = 0; x < w; ++x) used[pixel(x, y)] = true;
    bool first = true;
    for (int colour = 0; colour < 16; ++colour) {
      if (!used[colour]) continue;
      if (!first) out += '$';  // back to the start of the band for the next colour
      first = false;
      out += '#' + std::to_string(colour);
      // Run-length encode the six-pixel columns of this colour.
      int run = 0;
      char last = 0;
      auto flush = [&] {
        if (run == 0) return;
        if (run > 3) out += '!' + std::to_string(run) + last;
        else out.append(static_cast<size_t>(run), last);
      };
      for (int x = 0; x < w; ++x) {
        int bits = 0;
        for (int k = 0; k < 6 && band + k < h; ++k)
          if (pixel(x, band + k) == colour) bits |= 1 << k;
        const char ch = static_cast<char>(63 + bits);
        if (ch == last) {
          ++run;
        } else {
          flush();
          last = ch;
          run = 1;
        }
      }
      flush();
    }
    out += '-';
  }
  out += "\033\\";
  return out;
}

}  // namespace pc
