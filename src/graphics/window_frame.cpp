/*
 * Draws the selected window's frame, with its title centred in a strip above when that strip ends
 * on a usable text row. The plotting area starts below the strip; without one, the frame takes the
 * full height. A strip taken by an earlier call is first given back, so repeated calls do not
 * shrink the window.
 */
#include <cmath>

#include "graphics/display.h"
#include "graphics/gtext.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_windows.h"
#include "platform/console.h"
#include "platform/gfx/graphics.h"

namespace {

// The text row whose cells end on or above pixel row b.
int header_text_row(int b) {
  switch (text_cell_class) {
    case 1:
      return b / 8;
    case 2:
      return static_cast<int>(std::trunc(b / 14.0L));
    case 3:
      return b / 16;
    case 4:
      return static_cast<int>(std::trunc(b / 19.0L));
    default:
      return 0;
  }
}

// The text column of a pixel column.
int header_text_col(int x) {
  if (cell_width_class == 2) return static_cast<int>(std::lround(x / 9.0L));
  return x / 8;
}

}  // namespace

void window_frame_draw() {
  const int k = selected_window;
  PlotWindow& w = plot_windows[k];
  const int x1 = w.left * 8, x2 = w.right * 8 + 7;
  screen_enter();
  // Must come before header_height is replaced below: the old strip is undone with the old height.
  if (w.header_drawn) w.top = static_cast<int16_t>(w.top - header_height);
  const int top = w.top;
  const int b = top + class_header_height();
  window_define(k, w.left, b, w.right, w.bottom);
  header_height = class_header_height();
  const int e = header_text_row(b);
  // Row 0 means no room: in class 1, b = 7 gives 7 / 8 = 0.
  if (e >= 1 && e <= 25) {
    const int hc = header_text_col((x1 + x2) / 2);
    gtext_goto(hc - static_cast<int>(w.header.size()) / 2, e);
    pc::write(w.header);
    pc::gfx::rectangle(x1, b, x2, w.bottom);
    w.header_drawn = true;
  } else {
    w.top = static_cast<int16_t>(top);
    pc::gfx::rectangle(x1, top, x2, w.bottom);
    w.header_drawn = false;
  }
  screen_leave();
  window_select(k);
}
