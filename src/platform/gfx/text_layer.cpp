// The text layer: the characters the graphics text console drew, one grid a page.
#include <algorithm>

#include "platform/framebuffer.h"
#include "platform/gfx/state.h"

namespace pc::gfx {
namespace detail {
namespace {

constexpr Cell kEmpty{0, 0};

int cols() { return framebuffer().text_cols; }
int rows() { return framebuffer().text_rows; }
int cw() { return std::max(1, framebuffer().cell_width); }
int ch() { return std::max(1, framebuffer().cell_height); }

// The first and last cell index (0-based, within n cells of size s) whose centre lies
// in the pixel range [lo, hi].
void centred_range(int lo, int hi, int s, int n, int& first, int& last) {
  // Centre of cell k: k*s + s/2. First k with centre >= lo, last k with centre <= hi.
  first = std::max(0, lo - s / 2 <= 0 ? 0 : (lo - s / 2 + s - 1) / s);
  last = hi - s / 2 < 0 ? -1 : std::min(n - 1, (hi - s / 2) / s);
}

}  // namespace

void text_pages_reset(int pages) {
  State& s = state();
  s.text_pages.assign(pages, std::vector<Cell>(static_cast<size_t>(cols()) * rows(), kEmpty));
  framebuffer().text_layer = s.text_pages[0];
  framebuffer().pixel_texts.clear();
}

void text_pages_release() {
  state().text_pages.clear();
  framebuffer().text_layer.assign(static_cast<size_t>(cols()) * rows(), kEmpty);
  framebuffer().pixel_texts.clear();
}

Cell text_cell(int col0, int row0) {
  const State& s = state();
  const int page = framebuffer().active_page;
  if (!s.active || col0 < 0 || row0 < 0 || col0 >= cols() || row0 >= rows() ||
      page >= static_cast<int>(s.text_pages.size()))
    return kEmpty;
  return s.text_pages[page][static_cast<size_t>(row0) * cols() + col0];
}

void text_set_cell(int col0, int row0, Cell c) {
  State& s = state();
  Framebuffer& fb = framebuffer();
  if (!s.active || col0 < 0 || row0 < 0 || col0 >= cols() || row0 >= rows() ||
      fb.active_page >= static_cast<int>(s.text_pages.size()))
    return;
  const size_t i = static_cast<size_t>(row0) * cols() + col0;
  s.text_pages[fb.active_page][i] = c;
  if (fb.active_page == fb.visual_page && i < fb.text_layer.size()) fb.text_layer[i] = c;
}

void text_clear_covered(const Rect& r) {
  // Cell k covers pixels k*s .. k*s+s-1; covered when both ends are inside r.
  const int c0 = (std::max(r.x1, 0) + cw() - 1) / cw(), c1 = (r.x2 + 1) / cw() - 1;
  const int r0 = (std::max(r.y1, 0) + ch() - 1) / ch(), r1 = (r.y2 + 1) / ch() - 1;
  for (int row = r0; row <= std::min(r1, rows() - 1); ++row)
    for (int col = c0; col <= std::min(c1, cols() - 1); ++col) text_set_cell(col, row, kEmpty);
}

CellSpan text_cells_centred_in(const Rect& r) {
  CellSpan span;
  int last_col, last_row;
  centred_range(r.x1, r.x2, cw(), cols(), span.col0, last_col);
  centred_range(r.y1, r.y2, ch(), rows(), span.row0, last_row);
  span.cols = std::max(0, last_col - span.col0 + 1);
  span.rows = std::max(0, last_row - span.row0 + 1);
  if (span.cols == 0 || span.rows == 0) span.cols = span.rows = 0;
  return span;
}

int text_cells_max(int w, int h, int& max_cols, int& max_rows) {
  // w consecutive pixels hold at most ceil(w / s) centres spaced s apart.
  max_cols = std::min(cols(), (w + cw() - 1) / cw());
  max_rows = std::min(rows(), (h + ch() - 1) / ch());
  return max_cols * max_rows;
}

}  // namespace detail

void set_text_cell_size(int width, int height) {
  if (width < 1 || height < 1) {
    detail::set_result(kError);
    return;
  }
  framebuffer().cell_width = width;
  framebuffer().cell_height = height;
}

void text_layer_put(int col, int row, uint8_t ch, int colour) {
  const Cell c = ch == 0 ? Cell{0, 0}
                         : Cell{ch, static_cast<uint8_t>((colour & 15) | ((get_bk_color() & 15) << 4))};
  detail::text_set_cell(col - 1, row - 1, c);
  detail::changed();
}

Cell text_layer_get(int col, int row) { return detail::text_cell(col - 1, row - 1); }

}  // namespace pc::gfx
