/*
 * Maps 1-based screen positions to bytes of screen memory, with one bounds check guarding each
 * read and write, so callers may run past an edge.
 */
#include "tui/screen_cells.h"

#include "platform/screen.h"
#include "tui/screen_boxes.h"

namespace {

constexpr uint32_t kRowBytes = pc::kScreenColumns * 2;

bool on_screen(int col, int row) {
  return col >= 1 && col <= pc::kScreenColumns && row >= 1 && row <= pc::kScreenRows;
}

uint32_t offset_of(int col, int row) {
  // Column 3 of row 2 lies 160 + 4 = 164 bytes into the page.
  return screen_page_offset + static_cast<uint32_t>(row - 1) * kRowBytes +
         static_cast<uint32_t>(col - 1) * 2;
}

}  // namespace

pc::Cell screen_cell_read(int col, int row) {
  if (!on_screen(col, row)) return pc::Cell{};
  uint32_t o = offset_of(col, row);
  return pc::Cell{pc::screen_peek(o), pc::screen_peek(o + 1)};
}

void screen_cell_write(int col, int row, pc::Cell cell) {
  if (!on_screen(col, row)) return;
  uint32_t o = offset_of(col, row);
  pc::screen_poke(o, cell.ch);
  pc::screen_poke(o + 1, cell.attr);
}

void screen_attr_write(int col, int row, uint8_t attr) {
  if (on_screen(col, row)) pc::screen_poke(offset_of(col, row) + 1, attr);
}

void screen_cell_step(int& col, int& row) {
  // After column 80 of row 25 comes row 26, which reads as blank and ignores writes.
  if (++col > pc::kScreenColumns) {
    col = 1;
    ++row;
  }
}
