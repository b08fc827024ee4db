#pragma once
#include <array>

#include "platform/cell.h"
#include "platform/frontend/terminal/terminal_style.h"
#include "platform/screen.h"

// What the terminal shows: one 80x25 frame of cells with the cursor, composed from the
// virtual PC's screen, and what changed between two frames.
namespace pc::term {

struct TerminalFrame {
  std::array<Cell, kScreenCells> cells{};
  // A character outside code page 437 to show instead of a cell's own (0: none), for
  // plots drawn in braille dots.
  std::array<char32_t, kScreenCells> unicode{};
  bool mono = false;  // attributes as the monochrome adapter shows them
  CursorLook cursor = CursorLook::Hidden;
  int cursor_col = 1, cursor_row = 1;  // 1-based

  Cell& at(int col0, int row0) { return cells[row0 * kScreenColumns + col0]; }
  const Cell& at(int col0, int row0) const { return cells[row0 * kScreenColumns + col0]; }
  char32_t unicode_at(int col0, int row0) const { return unicode[row0 * kScreenColumns + col0]; }
};

// The text screen: the visible page with its cursor.
void compose_text_frame(const Cell* page, const CursorState& cursor, bool mono, TerminalFrame& out);

// The mouse driver's text pointer: the cell under it with its colours inverted (the
// driver's default masks keep the character and flip both colours' three low bits).
void overlay_pointer(TerminalFrame& frame, int col0, int row0);

// Columns first..last of a row changed (empty when first > last).
struct RowRange {
  int first = kScreenColumns, last = -1;
  bool empty() const { return first > last; }
  bool operator==(const RowRange&) const = default;
};
using DirtyRows = std::array<RowRange, kScreenRows>;

// The cells of `wanted` that differ from `shown`; a change of the attribute rules
// (colour/monochrome) changes every cell's look, so everything is dirty then.
DirtyRows diff_frames(const TerminalFrame& shown, const TerminalFrame& wanted);
DirtyRows all_dirty();

}  // namespace pc::term
