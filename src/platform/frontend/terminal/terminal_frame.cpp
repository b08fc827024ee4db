/*
 * Builds the cell frame for text mode and finds which columns of each row differ between two
 * frames. The pointer is laid over the composed cells, so moving it shows up in the comparison
 * like any other change.
 */
#include "platform/frontend/terminal/terminal_frame.h"

#include <algorithm>

namespace pc::term {

void compose_text_frame(const Cell* page, const CursorState& cursor, bool mono, TerminalFrame& out) {
  std::copy(page, page + kScreenCells, out.cells.begin());
  out.unicode.fill(0);
  out.mono = mono;
  out.cursor = cursor_look(cursor, mono);
  // A cursor placed off the screen is not drawn, as on the PC.
  if (cursor.col < 1 || cursor.col > kScreenColumns || cursor.row < 1 || cursor.row > kScreenRows)
    out.cursor = CursorLook::Hidden;
  out.cursor_col = cursor.col;
  out.cursor_row = cursor.row;
}

void overlay_pointer(TerminalFrame& frame, int col0, int row0) {
  if (col0 < 0 || col0 >= kScreenColumns || row0 < 0 || row0 >= kScreenRows) return;
  Cell& c = frame.at(col0, row0);
  // Bits 3 and 7 stay as they are: 0x1F becomes 0x68.
  c.attr ^= 0x77;
}

DirtyRows all_dirty() {
  DirtyRows d;
  for (RowRange& r : d) r = RowRange{0, kScreenColumns - 1};
  return d;
}

DirtyRows diff_frames(const TerminalFrame& shown, const TerminalFrame& wanted) {
  if (shown.mono != wanted.mono) return all_dirty();
  DirtyRows d;
  for (int r = 0; r < kScreenRows; ++r) {
    RowRange& range = d[r];
    for (int c = 0; c < kScreenColumns; ++c) {
      if (shown.at(c, r) == wanted.at(c, r) && shown.unicode_at(c, r) == wanted.unicode_at(c, r))
        continue;
      // One span covers the row: changes in columns 3 and 10 give 3..10, unchanged cells between
      // included.
      range.first = std::min(range.first, c);
      range.last = c;
    }
  }
  return d;
}

}  // namespace pc::term
