#include "tui/screen_boxes.h"
#include "tui/screen_cells.h"

namespace {

constexpr uint8_t kShadowAttr = 8;  // dark grey on black
constexpr uint8_t kUpperHalfBlock = 223, kLowerHalfBlock = 220;

int extent(int from, int to) { return to >= from ? to - from + 1 : 0; }

void put_word(SavedArea& block, size_t at, uint8_t high, uint8_t low) {
  block[at] = low;
  block[at + 1] = high;
}

}  // namespace

int area_size(int c1, int r1, int c2, int r2) { return 2 + 2 * extent(c1, c2) * extent(r1, r2); }

void area_save(int c1, int r1, int c2, int r2, SavedArea& block) {
  const int w = extent(c1, c2), h = extent(r1, r2);
  block.assign(static_cast<size_t>(area_size(c1, r1, c2, r2)), 0);
  put_word(block, 0, static_cast<uint8_t>(w), static_cast<uint8_t>(h));
  size_t at = 2;
  for (int r = r1; r < r1 + h; ++r) {
    for (int c = c1; c < c1 + w; ++c, at += 2) {
      pc::Cell cell = screen_cell_read(c, r);
      put_word(block, at, cell.ch, cell.attr);
    }
  }
}

void area_restore(const SavedArea& block, int c, int r) {
  if (block.size() < 2) return;
  const int h = block[0], w = block[1];
  // A block that does not hold what its header says is left alone.
  if (block.size() < static_cast<size_t>(area_size(1, 1, w, h))) return;
  size_t at = 2;
  for (int row = r; row < r + h; ++row) {
    for (int col = c; col < c + w; ++col, at += 2)
      screen_cell_write(col, row, pc::Cell{block[at + 1], block[at]});
  }
}

void shadow_draw(int c1, int r1, int c2, int r2) {
  // Off-screen shadow cells (a box against the right or bottom edge) are skipped.
  for (int r = r1 + 1; r <= r2 + 1; ++r) screen_attr_write(c2 + 1, r, kShadowAttr);
  for (int c = c1 + 1; c <= c2 + 1; ++c) screen_attr_write(c, r2 + 1, kShadowAttr);
}

void button_shadow_draw(int c1, int r1, int c2, int r2) {
  // Half blocks in black on the background under the button.
  const uint8_t attr = screen_cell_read(c1 + 1, r1 + 1).attr & 0xF0;
  int col = c1 + 1, row = r1 + 1;
  for (int i = 0; i < c2 - c1; ++i, screen_cell_step(col, row))
    screen_cell_write(col, row, pc::Cell{kUpperHalfBlock, attr});
  for (int r = r2; r <= r2 + (r2 - r1); ++r) screen_cell_write(c2, r, pc::Cell{kLowerHalfBlock, attr});
}
