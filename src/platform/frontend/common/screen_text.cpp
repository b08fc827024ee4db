/*
 * Takes a snapshot of the readable text as a fixed grid of cells, whichever mode is active, and
 * turns single rows of it into UTF-8.
 */
#include "platform/frontend/common/screen_text.h"

#include "platform/cp437.h"
#include "platform/framebuffer.h"
#include "platform/screen.h"

namespace pc {

std::vector<Cell> shown_cells() {
  const Framebuffer& fb = framebuffer();
  std::vector<Cell> cells(kScreenCells, Cell{' ', 0});
  if (fb.active) {
    // The console may have fewer or more rows and columns than the grid: extra ones are cut,
    // missing ones stay blank.
    for (int r = 0; r < kScreenRows && r < fb.text_rows; ++r)
      for (int c = 0; c < kScreenColumns && c < fb.text_cols; ++c) {
        size_t i = static_cast<size_t>(r) * fb.text_cols + c;
        if (i < fb.text_layer.size() && fb.text_layer[i].ch != 0)
          cells[r * kScreenColumns + c] = fb.text_layer[i];
      }
    return cells;
  }
  const Cell* page = visible_page();
  cells.assign(page, page + kScreenCells);
  return cells;
}

std::string shown_row_utf8(const std::vector<Cell>& cells, int row) {
  std::string out;
  // Rows count from 1, so row 25 starts at cell 1920.
  for (int c = 0; c < kScreenColumns; ++c)
    append_utf8(out, cp437_to_unicode(cells[(row - 1) * kScreenColumns + c].ch));
  return out;
}

}  // namespace pc
