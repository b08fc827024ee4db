/*
 * Draws axes with ticks, labels and optional zero lines into the selected window, and leaves a
 * world and margins that let later curves line up with them. axes_draw shrinks the window by the
 * margins, lays out the axes in its pixels, has the scales round the world to whole-pixel ticks,
 * and then puts the window's edges back. axes_area_select and axes_area_restore later narrow the
 * same window to the area between the axes; they share one saved window, so they are called in
 * pairs and not nested.
 */
#include "graphics/axes.h"

#include <cmath>
#include <cstdlib>

#include "graphics/axes_scale.h"
#include "graphics/display.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_style.h"
#include "platform/gfx/graphics.h"
#include "platform/pascal_format.h"

World axes_world;
AxesMargins axes_margins;
bool axes_area_mark = false;

namespace {

// Layout of the axes inside the margin-shrunk window, in its pixels.
constexpr int kAxisX = 32;          // the vertical axis
constexpr int kAxisTop = 6;         // its upper end
constexpr int kAxisBelow = 14;      // the horizontal axis stands this far above the bottom
constexpr int kAxisRightGap = 16;   // and ends this far before the right edge
constexpr int kScaleRoomY = 34, kScaleRoomX = 149;  // below this no scales are drawn
constexpr size_t kLabelWidth = 5;

struct Layout {
  int m;   // width in pixels minus one
  int h;   // height
  int oy;  // the horizontal axis
  int xr;  // right end of the horizontal axis
  bool grid;
  // With the grid on, a vertical line runs up to the top of the axis; otherwise the tick reaches
  // only 5 pixels above the horizontal axis.
  int x_tick_top() const { return grid ? kAxisTop : oy - 5; }
};

void grid_or_tick_style(const Layout& g) { line_style_apply(g.grid ? kStyleDotted : kStyleSolid); }

// Without the grid the tick spans pixels 28 to 37 across the axis at 32; with it the line goes on
// to the right end of the horizontal axis.
void y_tick(const Layout& g, int z) {
  grid_or_tick_style(g);
  pc::gfx::line(g.grid ? g.xr : 37, z, 28, z);
  line_style_apply(kStyleSolid);
}

void x_tick(const Layout& g, int p, int bottom) {
  grid_or_tick_style(g);
  pc::gfx::line(p, g.x_tick_top(), p, bottom);
  line_style_apply(kStyleSolid);
}

std::string padded_label(const std::string& label) {
  std::string s = label.substr(0, kLabelWidth);
  s.resize(kLabelWidth, ' ');
  return s;
}

void numeric_label(long double value, int format, int exponent, int x, int y) {
  small_text_draw(numeric_label_text(value, format, exponent), 1, y - 3, x);
}

// "10" with the exponent raised above its end.
void exponent_marker(int g, int x, int y) {
  small_text_draw("10", 1, y - 3, x + 1);
  small_text_draw(pc::format_integer(g, 3), 1, y - 6, x + 1 + 12 - 7);
}

// s is a natural logarithm, as the x world of a decade axis is: 4.605 gives the exponent 2 and is
// drawn as 10 with a raised 2.
void decade_label(long double s, int x, int y) {
  small_text_draw("10", 1, y - 3, x);
  small_text_draw(pc::format_integer(decade_exponent(s)), 1, y - 6, x + 12);
}

// start is the pixel of a decade tick and length the distance to the next one. With start 40 and
// length 100, digit 2 lands at 40 + round(30.1) = 70.
void minor_decade_ticks(const Layout& g, long double start, long double length, int density) {
  const MinorTickList list = minor_ticks(density);
  for (int i = 0; i < list.count; ++i) {
    const MinorTick& t = list.ticks[i];
    const long double pos = start + std::round(minor_tick_fraction(t.digit) * length);
    // Written as a negated range so that a NaN position is skipped as well.
    if (!(pos > 20 && pos < g.m - 15)) continue;
    const int p = int_held(pos);
    x_tick(g, p, g.oy + 3);
    if (t.labelled) small_text_draw(std::string(1, static_cast<char>('0' + t.digit)), 1, g.oy + 6, p - 2);
  }
}

void vertical_ticks(const Layout& g, const LinearScale& ys) {
  // Pixels count downward, so ticks nearer the top than this are dropped. The power-of-ten marker
  // at the top is drawn only when the exponent is nonzero, and the larger limit then leaves it
  // room.
  const int lowest = ys.exponent == 0 ? 5 : 13;
  for (int q = 0; q < ys.tick_count(); ++q) {
    const long double z = g.oy - q * ys.pixels - ys.first_px;
    if (!(z > lowest)) continue;
    const int zi = int_held(z);
    y_tick(g, zi);
    // Every second tick gets a number, and the zero tick gets one even at an odd place: with zero
    // at tick 3, ticks 0, 2, 3 and 4 are labelled.
    if (q % 2 == 0 || ys.is_zero_tick(q)) {
      numeric_label(ys.tick_value(q), ys.exponent, ys.label_exp, 0, zi + 1);
    }
  }
}

void linear_x_ticks(const Layout& g, const LinearScale& xs) {
  // With m = 300 the ticks stop before pixel 285, or before 259 when the exponent is nonzero,
  // which leaves room for the marker placed at xr - 13 = 271.
  const int limit = xs.exponent == 0 ? g.m - 15 : g.m - 41;
  for (int q = 0; q < xs.tick_count(); ++q) {
    const long double p = kAxisX + xs.first_px + q * xs.pixels;
    if (!(p < limit)) continue;
    const int pi = int_held(p);
    x_tick(g, pi, g.oy + 4);
    if (q % 2 == 0 || xs.is_zero_tick(q)) {
      numeric_label(xs.tick_value(q), xs.exponent, xs.label_exp, pi - 14, g.oy + 10);
    }
  }
}

void decade_x_ticks(const Layout& g, const DecadeScale& ds) {
  // The decade that began left of the axis has no tick of its own in the loop, so its minor ticks
  // are drawn first. With first_px 60 and a spacing of 150 it starts at 32 + 60 - 150 = -58: digit
  // 2 falls at -13 and is dropped, digit 6 at 59 is kept.
  minor_decade_ticks(g, kAxisX + ds.first_px - ds.pixels, ds.pixels, ds.density);
  for (int q = 0; q < ds.tick_count(); ++q) {
    const long double p = kAxisX + ds.first_px + q * ds.pixels;
    if (!(p < g.m - 15)) continue;
    const int pi = int_held(p);
    x_tick(g, pi, g.oy + 4);
    decade_label(ds.tick_value(q), pi - 8, g.oy + 10);
    minor_decade_ticks(g, p, ds.pixels, ds.density);
  }
}

// The scales, their labels and the axes world adjusted to whole-pixel ticks.
void scales_draw(const Layout& g, bool decades, const std::string& x_label,
                 const std::string& y_label) {
  pc::gfx::line(kAxisX, g.oy, 28, g.oy);
  pc::gfx::line(kAxisX, g.oy, kAxisX, g.oy + 4);
  const World& w = axes_world;
  const int area_width = g.m - 48;  // the axes area: 32 pixels in on the left, 16 on the right
  // h - 20 is the distance from the horizontal axis at h - 14 up to the axis top at 6.
  const LinearScale ys = vertical_scale(w.y1, w.y2, g.h - 20);
  LinearScale xs;
  DecadeScale ds;
  if (decades) {
    ds = decade_scale(w.x1, w.x2, g.m - 41, area_width);
  } else {
    xs = horizontal_scale(w.x1, w.x2, g.m - 41, area_width);
  }
  // Decade labels carry their own exponents, so only a linear x axis can need a common power
  // marked at its end.
  const int gx = decades ? 0 : xs.label_exp;
  if (ys.label_exp != 0) exponent_marker(ys.label_exp, 1, 8);
  small_text_draw(padded_label(y_label), 1, 8, 34);
  if (gx != 0) exponent_marker(gx, g.xr - 13, g.oy + 10);
  small_text_draw(padded_label(x_label), 1, g.oy - 8, g.xr - 12);
  vertical_ticks(g, ys);
  // w refers to axes_world itself, so both scales have to be computed before its edges are
  // overwritten here.
  axes_world.y1 = ys.world_from;
  axes_world.y2 = ys.world_to;
  if (decades) {
    decade_x_ticks(g, ds);
    axes_world.x1 = ds.world_from;
    axes_world.x2 = ds.world_to;
  } else {
    linear_x_ticks(g, xs);
    axes_world.x1 = xs.world_from;
    axes_world.x2 = xs.world_to;
  }
}

void zero_lines_draw(int k, const PlotWindow& shrunk, int x_zero_style, int y_zero_style) {
  // shrunk already has the margins taken off, so empty margins are passed; passing the real ones
  // would count them twice.
  window_edges_set(k, axes_area_of(shrunk, {}));
  window_select_clipped(k, true);
  if (x_zero_style != kNoZeroLine) {
    line_style_apply(x_zero_style);
    world_line(axes_world.x1, 0, axes_world.x2, 0);
  }
  if (y_zero_style != kNoZeroLine) {
    line_style_apply(y_zero_style);
    world_line(0, axes_world.y1, 0, axes_world.y2);
  }
  line_style_apply(kStyleSolid);
  world_select(selected_world);
  window_edges_set(k, shrunk);
  window_select(k);
}

}  // namespace

// Left and right are in columns of 8 pixels, so 4 and 2 columns match the 32 and 16 pixels of
// kAxisX and kAxisRightGap. Top and bottom are in pixels and match kAxisTop and kAxisBelow. A
// change to one side without the other would shift curves away from their ticks.
PlotWindow axes_area_of(const PlotWindow& w, const AxesMargins& mg) {
  PlotWindow a = w;
  a.left = static_cast<int16_t>(w.left + mg.left + 4);
  a.top = static_cast<int16_t>(w.top + mg.top + 6);
  a.right = static_cast<int16_t>(w.right - mg.right - 2);
  a.bottom = static_cast<int16_t>(w.bottom - mg.bottom - 14);
  return a;
}

void window_edges_set(int k, const PlotWindow& e) {
  window_define(k, e.left, e.top, e.right, e.bottom);
}

void window_select_clipped(int k, bool clip) {
  const bool was = clip_on;
  clip_on = clip;
  window_select(k);
  // Put back so that later selections go by the caller's clip setting.
  clip_on = was;
}

void axes_draw(int x_mode, int y_mode, int left_margin, int top_margin, int right_margin,
               int bottom_margin, int x_zero_style, int y_zero_style, bool arrows,
               const std::string& x_label, const std::string& y_label) {
  // Work on a copy: if the window is too small for scales, the curves still get the unrounded
  // world.
  axes_world = current_world;
  line_style_apply(kStyleSolid);
  const int k = selected_window;
  const PlotWindow saved = plot_windows[k];
  PlotWindow shrunk = saved;
  shrunk.left = static_cast<int16_t>(saved.left + left_margin);
  shrunk.top = static_cast<int16_t>(saved.top + top_margin);
  shrunk.right = static_cast<int16_t>(saved.right - right_margin);
  shrunk.bottom = static_cast<int16_t>(saved.bottom - bottom_margin);
  window_edges_set(k, shrunk);
  window_select(k);

  Layout g;
  g.m = window_width_px();
  g.h = window_height_px();
  g.oy = g.h - kAxisBelow;
  g.xr = g.m - kAxisRightGap;
  g.grid = y_mode < 0;
  if (x_mode < 0) pc::gfx::rectangle(0, 0, g.m, g.h);
  pc::gfx::line(kAxisX, g.oy, kAxisX, kAxisTop);
  pc::gfx::line(kAxisX, g.oy, g.xr + 1, g.oy);
  if (arrows) {
    pc::gfx::line(kAxisX, kAxisTop, 28, 10);
    pc::gfx::line(kAxisX, kAxisTop, 36, 10);
    pc::gfx::put_pixel(kAxisX, kAxisTop - 1, plot_drawing_color);
    pc::gfx::line(g.xr, g.oy, g.xr - 4, g.oy - 4);
    pc::gfx::line(g.xr, g.oy, g.xr - 4, g.oy + 4);
  }
  // This needs h above 54 and m above 197. Below that only the bare axes are drawn, without ticks
  // or labels.
  if (g.oy - kAxisTop > kScaleRoomY && g.xr - kAxisX > kScaleRoomX) {
    scales_draw(g, std::abs(x_mode) == kAxisDecades, x_label, y_label);
    current_world = axes_world;
  }
  // Zero lines come after the scales because they are placed in the adjusted axes_world.
  if (x_zero_style != kNoZeroLine || y_zero_style != kNoZeroLine) {
    zero_lines_draw(k, shrunk, x_zero_style, y_zero_style);
  }
  window_edges_set(k, saved);
  window_select(k);
  line_style_apply(remembered_line_style);
  // Set together with the margins once the window is whole again, since the area for the next
  // curve is worked out from the full window and these margins.
  axes_area_mark = true;
  axes_margins = {left_margin, top_margin, right_margin, bottom_margin};
}

void axes_draw_unlabelled(int x_mode, int y_mode, int left_margin, int top_margin,
                          int right_margin, int bottom_margin, int x_zero_style,
                          int y_zero_style, bool arrows) {
  axes_draw(x_mode, y_mode, left_margin, top_margin, right_margin, bottom_margin,
            x_zero_style, y_zero_style, arrows, "     ", "     ");
}

namespace {
PlotWindow g_area_saved;
}

void axes_area_select(bool clip) {
  const int k = selected_window;
  // A second select before the restore would save the already narrowed edges here and lose the
  // full window.
  g_area_saved = plot_windows[k];
  current_world = axes_world;
  window_edges_set(k, axes_area_of(g_area_saved, axes_margins));
  window_select_clipped(k, clip);
}

void axes_area_restore() {
  // The edges go to whichever window is selected now, so the selection must not change between
  // select and restore.
  window_edges_set(selected_window, g_area_saved);
  window_select(selected_window);
}
