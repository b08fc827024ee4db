#pragma once
#include <memory>

#include "system/quick_grid_rules.h"
#include "system/quick_window.h"

// The pieces of the quick editor that its files share.

// The quick-edit key line on row 25 and its Esc click zone (slot 1).
void quick_key_line_draw();
void quick_key_line_zone();

// Reads a key or click with the screen key wait, leaving the main loop's navigation
// alone: inside the editor F8, F9, F10 and Esc do not choose the next screen.
void quick_key_wait(bool single_key, int max_length);

// One grid of the quick editor: its cells, what they show and what a typed value does.
// A grid works on its own copy of what work_system holds and gives it back on accept.
class QuickGrid {
 public:
  virtual ~QuickGrid() = default;
  const GridShape& shape() const { return shape_; }
  // Window column and width of a value cell or of the gain cell.
  virtual int cell_column(GridCell c) const = 0;
  virtual int cell_width() const = 0;
  virtual void draw_labels(const QuickWindow& w) const = 0;
  virtual void draw_values(const QuickWindow& w) const = 0;
  // A number typed into a value cell or the gain cell.
  virtual void store(GridCell c, double value) = 0;
  // Whether F6 may take the grid as it stands; a grid that says no has told the user why.
  virtual bool acceptable() const { return true; }
  // F6: the changed entries into work_system.
  virtual void accept() = 0;

 protected:
  GridShape shape_;
};

// The window row of the first value row (below the frame's top edge and the headings),
// and the window cell of the name.
constexpr int kGridFirstRow = 4;
constexpr int kNameColumn = 16, kNameWidth = 25;

std::unique_ptr<QuickGrid> root_grid_make(bool polar, bool bode_gain_cell);
std::unique_ptr<QuickGrid> coefficient_grid_make();
std::unique_ptr<QuickGrid> factor_grid_make();

enum class GridEnd { Accepted, Rejected };
// Edits a grid cell by cell until F6 (accepted: the grid's changes and the name are in
// work_system) or Esc; adopted becomes true when a number was stored in a cell.
GridEnd grid_edit(const QuickWindow& w, QuickGrid& grid, bool& adopted);
