#include "system/quick_window.h"

#include <algorithm>
#include <string>

#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/gtext.h"
#include "graphics/plot_windows.h"
#include "graphics/regions.h"
#include "platform/console.h"

namespace {

// The plot window the editor takes in graphics mode.
constexpr int kQuickPlotWindow = 10;
constexpr int kScreenColumns = 80, kLastBodyRow = 24;
// The text colour of the window's own text on the graphics screen (white).
constexpr int kGraphicsBoxText = 15;

// Plot window edges over the window's text cells: columns of 8 pixels, so a window on
// 9-pixel cells takes the columns that cover its cells entirely.
void plot_window_place(const QuickWindow& w) {
  const int cw = cell_width_px(), pitch = row_pitch_px();
  const int left = (w.col - 1) * cw / 8;
  const int right = std::min((w.right() * cw + 7) / 8 - 1, graphics_max_column);
  const int top = (w.row - 1) * pitch;
  const int bottom = std::min(w.last_drawn_row() * pitch - 1, graphics_max_y);
  window_reset(kQuickPlotWindow, left, top, right, bottom);
}

}  // namespace

int QuickWindow::last_drawn_row() const { return std::min(bottom(), kLastBodyRow); }

void quick_window_open(QuickWindow& w, int col, int row, int rows) {
  w.rows = rows;
  w.col = std::clamp(col, 1, kScreenColumns - kQuickWindowWidth + 1);
  // The frame's bottom line (the row before the last) stays above the key line.
  w.row = std::clamp(row, 1, std::max(1, kLastBodyRow - rows + 2));
  w.graphics = graphics_active;
  if (w.graphics) {
    w.previous_window = selected_window;
    plot_window_place(w);
    region_store(kQuickPlotWindow);
    window_select(kQuickPlotWindow);
  } else {
    area_save(w.col, w.row, w.right(), w.last_drawn_row(), w.saved);
  }
  qw_box_colour();
  for (int r = 1; r <= w.last_drawn_row() - w.row + 1; ++r) qw_blank(w, 1, r, kQuickWindowWidth);
}

void quick_window_close(QuickWindow& w) {
  if (w.graphics) {
    region_restore(-kQuickPlotWindow, 0, 0);
    window_select(w.previous_window);
  } else {
    area_restore(w.saved, w.col, w.row);
    w.saved.clear();
  }
}

void qw_goto(const QuickWindow& w, int wcol, int wrow) {
  gtext_goto(w.col + wcol - 1, w.row + wrow - 1);
}

void qw_write(const QuickWindow& w, int wcol, int wrow, std::string_view text) {
  qw_goto(w, wcol, wrow);
  pc::write(text);
}

void qw_blank(const QuickWindow& w, int wcol, int wrow, int width) {
  qw_write(w, wcol, wrow, std::string(std::max(0, width), ' '));
}

void qw_box_colour() {
  color_box();
  if (graphics_active) gtext_color_set(kGraphicsBoxText);
}
