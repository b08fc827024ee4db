#include "platform/frontend/terminal/terminal_layout.h"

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

}  // namespace pc::term
