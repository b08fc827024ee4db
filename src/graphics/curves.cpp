/*
 * Draws one curve through a run of array points in the selected window. The point numbers are
 * checked first; then, when axes_area_mark is set, the window is narrowed to the axes area and the
 * axes' world put in force. The points become pixels once, and polyline, sticks and markers all
 * draw from that list. Window edges and world are restored at the end.
 */
#include "graphics/curves.h"

#include <cstdlib>
#include <vector>

#include "graphics/axes.h"
#include "graphics/display.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_error.h"
#include "graphics/plot_windows.h"
#include "platform/gfx/graphics.h"

void curve_draw(const PointArray& points, int first, int last, int marker_kind,
                int marker_size, int sticks) {
  const PointArray copy = points;
  const int count_to = std::abs(last);
  // At least three points are needed: first 1 with last 2 gives a difference of 1 and is refused.
  if (count_to - first <= 1) return plot_error(kProcCurveDraw, kPlotTooFewPoints);
  // Point numbers outside the array would read past it.
  if (first < 1 || count_to > kPointCapacity) return plot_error(kProcCurveDraw, kPlotBadValue);
  const bool clipped = last < 0;
  const int k = selected_window;
  const bool into_axes = axes_area_mark;
  const PlotWindow saved = plot_windows[k];
  if (into_axes) {
    window_edges_set(k, axes_area_of(saved, axes_margins));
    current_world = axes_world;
    window_select_clipped(k, clipped);
  }
  pc::gfx::set_viewport(current_window.left * 8, current_window.top,
                       current_window.right * 8 + 7, current_window.bottom, clipped);

  std::vector<pc::gfx::Point> pixels;
  pixels.reserve(count_to - first + 1);
  for (int i = first; i <= count_to; ++i) {
    pixels.push_back({screen_x(copy.point(i).x), screen_y(copy.point(i).y)});
  }
  if (marker_kind >= 0) pc::gfx::draw_poly(static_cast<int>(pixels.size()), pixels.data());
  if (sticks != 0) {
    // Pixels count from the viewport's top, so the screen's last row is reduced by the window's
    // top.
    const int end_row = sticks < 0 ? screen_y(0) : graphics_max_y - current_window.top;
    for (const auto& p : pixels) pc::gfx::line(p.x, p.y, p.x, end_row);
  }
  if (marker_kind != 0) {
    for (const auto& p : pixels) marker_draw(std::abs(marker_kind), std::abs(marker_size), p.x, p.y);
  }
  if (into_axes) {
    // The mark serves one curve; it must be set again for the next one to use the axes area.
    axes_area_mark = false;
    world_select(selected_world);
    window_edges_set(k, saved);
  }
  window_select(k);
}
