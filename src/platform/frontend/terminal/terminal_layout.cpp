/*
 * Centres the picture by halving the spare lines and columns; the plot variant starts from the
 * text layout and enlarges its grid.
 */
#include "platform/frontend/terminal/terminal_layout.h"

#include <algorithm>

#include "platform/cell.h"

namespace pc::term {

Layout layout_for(int lines, int cols) {
  Layout l;
  l.lines = lines;
  l.cols = cols;
  l.fits = lines >= kScreenRows && cols >= kScreenColumns;
  if (l.fits) {
    l.top = (lines - kScreenRows) / 2;
    l.left = (cols - kScreenColumns) / 2;
  }
  return l;
}

Layout plot_layout_for(int lines, int cols) {
  Layout l = layout_for(lines, cols);
  if (!l.fits) return l;
  // The whole cells of the larger scale that fits both ways.
  const int scale_num = std::min(cols * kScreenRows, lines * kScreenColumns);
  // At 200 columns by 50 lines the lines limit the scale: min(5000, 4000) / 25 gives 160 columns,
  // hence 50 rows.
  l.columns = std::max(kScreenColumns, scale_num / kScreenRows);
  l.rows = std::max(kScreenRows, l.columns * kScreenRows / kScreenColumns);
  l.columns = std::min(l.columns, cols);
  l.rows = std::min(l.rows, lines);
  l.top = (lines - l.rows) / 2;
  l.left = (cols - l.columns) / 2;
  return l;
}

}  // namespace pc::term
