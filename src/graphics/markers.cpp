/*
 * Turns plot positions into library drawing calls. World coordinates go through screen_x and
 * screen_y first, while window pixels go straight on. marker_draw builds most shapes from the line
 * helpers, forces solid lines while it works and then puts the remembered style back.
 */
#include "graphics/display.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "platform/gfx/graphics.h"

namespace {

void diagonals(int s, int a, int b) {
  // Both strokes run one pixel further at the right end: s = 3 at (10, 10) joins (7, 13) to (14,
  // 6) and (7, 7) to (14, 14).
  window_line(a - s, b + s, a + s + 1, b - s - 1);
  window_line(a - s, b - s, a + s + 1, b + s + 1);
}

}  // namespace

void world_line(double x1, double y1, double x2, double y2) {
  pc::gfx::line(screen_x(x1), screen_y(y1), screen_x(x2), screen_y(y2));
}

void window_line(int px1, int py1, int px2, int py2) { pc::gfx::line(px1, py1, px2, py2); }

void screen_point(int px, int py) {
  // The bracket makes px and py count from the screen corner instead of the window's.
  screen_enter();
  pc::gfx::put_pixel(px, py, plot_drawing_color);
  screen_leave();
}

void filled_bar(int x1, int y1, int x2, int y2) {
  pc::gfx::set_fill_style(pc::gfx::kSolidFill, plot_drawing_color);
  pc::gfx::bar(x1, y1, x2, y2);
}

void diamond_draw(int t, int a, int b) {
  window_line(a - t, b, a, b - t - 1);
  window_line(a, b - t + 1, a + t, b + 1);
  window_line(a + t, b + 1, a, b + t);
  window_line(a, b + t, a - t, b);
}

void wye_draw(int t, int a, int b) {
  window_line(a - t, b - t, a, b);
  window_line(a + t, b - t, a, b);
  window_line(a, b, a, b + t);
}

void marker_draw(int kind, int s, int a, int b) {
  line_style_apply(kStyleSolid);
  switch (kind) {
    case 1:
      window_line(a - s, b, a + s + 2, b);
      window_line(a, b - s, a, b + s + 1);
      break;
    case 2:
      diagonals(s, a, b);
      break;
    case 3:
      pc::gfx::rectangle(a - s, b - s, a + s, b + s);
      break;
    case 4:
      filled_bar(a - s, b - s, a + s, b + s);
      break;
    case 5:
      diamond_draw(s + 1, a, b);
      break;
    case 6:
      wye_draw(s + 1, a, b);
      break;
    case 7:
      diagonals(s, a, b);
      window_line(a - s - 2, b, a + s + 4, b);
      break;
    case 8:
      pc::gfx::circle(a, b, s + 1);
      break;
    case 9:
      pc::gfx::put_pixel(a, b, plot_drawing_color);
      break;
    default:
      break;
  }
  // Reached for an unknown kind too, which draws nothing.
  line_style_apply(remembered_line_style);
}
