#include "timeresp/time_plot.h"

#include <algorithm>
#include <utility>

#include "graphics/axes.h"
#include "graphics/curves.h"
#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/gtext.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "graphics/regions.h"
#include "kit/analysis_screen.h"
#include "kit/plot_cursors.h"
#include "kit/plot_session.h"
#include "kit/screen_title.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "tui/main_state.h"
#include "system/quick_edit.h"
#include "system/system_record.h"
#include "timeresp/expansion.h"
#include "timeresp/time_samples.h"
#include "timeresp/time_screen.h"
#include "tui/help_pager.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

std::unique_ptr<StoredCurve> stored_curve;
bool store_request = false, show_stored = false, sticks = true;
PointArray plot_points;
int plot_point_count = 0;
bool plot_drawn = false;

namespace {

// Sticks argument of the curves: lines down (or up) to the time axis.
constexpr int kSticksToAxis = -1;
// Marker kinds and sizes of the curves.
constexpr int kStar = 7, kCircle = 8;
// The value axis reaches this much beyond the largest value.
constexpr double kValueHeadroom = 1.05;
// The note that replaces a plot that cannot be drawn, below the computing text.
constexpr int kUndrawableRow = 15;

// World 1 from the plotted points: the time axis spans them exactly, the value axis
// gets headroom above, and larger values plot higher. A flat set (a response with one
// value at every point) gets one unit either side, so that it can still be drawn.
void plot_world_fit(int n) {
  float x_min = plot_points.point(1).x, x_max = x_min;
  float y_min = plot_points.point(1).y, y_max = y_min;
  for (int i = 2; i <= n; ++i) {
    x_min = std::min(x_min, plot_points.point(i).x);
    x_max = std::max(x_max, plot_points.point(i).x);
    y_min = std::min(y_min, plot_points.point(i).y);
    y_max = std::max(y_max, plot_points.point(i).y);
  }
  if (x_min < x_max && y_min < y_max) {
    world_fit(1, plot_points, n, true, false, 1.0, kValueHeadroom);
  } else {
    auto widen = [](float lo, float hi) {
      return lo < hi ? std::pair<double, double>(lo, hi) : std::pair<double, double>(lo - 1.0, hi + 1.0);
    };
    const auto [x1, x2] = widen(x_min, x_max);
    const auto [y1, y2] = widen(y_min, y_max);
    world_define(1, x1, y1, x2, y1 + kValueHeadroom * (y2 - y1));
  }
  std::swap(worlds[1].y1, worlds[1].y2);
  world_select(1);
}

// In place of the plot: why there is none, and a key to go back to the menu.
void undrawable_note() {
  pc::gotoxy(1, kUndrawableRow);
  pc::clreol();
  color_bright();
  pc::write(text(TextB::plot_undrawable));
  pc::gotoxy(1, kUndrawableRow + 2);
  pc::write(text(TextB::press_any_key));
  color_normal();
  if (pc::readkey() == 0) pc::readkey();
}

void stored_curve_draw() {
  if (!show_stored || !stored_curve) return;
  const bool discrete_plot = response_expansion.discrete;
  const StoredCurve& c = *stored_curve;
  plot_color_set(curve_colors[2]);
  axes_area_mark = true;
  if (c.curve_discrete) {
    curve_draw(c.curve_points, 1, -c.curve_count, discrete_plot ? -kStar : -kCircle, 1,
               sticks ? kSticksToAxis : 0);
    return;
  }
  curve_draw(c.curve_points, 1, -kPlotPoints, 0, 0, 0);
  if (discrete_plot) return;
  // Stars on every eighth stored point tell the stored curve from the current one.
  PointArray marks;
  const int m = star_points(c.curve_points, c.curve_count, marks);
  axes_area_mark = true;
  curve_draw(marks, 1, -m, -kStar, 3, 0);
}

}  // namespace

void time_plot_picture_draw() {
  window_reset(1, 0, 0, graphics_max_column, graphics_max_y - bottom_reserve());
  window_header_set(1, std::string(text(TextB::plot_header)));
  window_select(1);
  plot_color_set(curve_colors[0]);
  gtext_color_set(curve_colors[0]);
  clip_on = true;
  plot_world_fit(plot_point_count);
  window_frame_draw();
  axes_draw(kAxisLinear, plot_option_4 ? -kAxisLinear : kAxisLinear, 0, 0, 0, 0, kStyleSolid,
            kStyleSolid, false, "sec  ", "     ");

  plot_color_set(curve_colors[1]);
  if (response_expansion.discrete) {
    curve_draw(plot_points, 1, -plot_point_count, -kCircle, 1, sticks ? kSticksToAxis : 0);
  } else {
    curve_draw(plot_points, 1, -kPlotPoints, 0, 0, 0);
  }
  stored_curve_draw();

  plot_color_set(curve_colors[0]);
  small_text_draw(date_text.str(), 1, 30, graphics_max_column * 8 - 100);
  edit_allowed = true;
  quick_edit_col = cell_width_class == 2 ? 36 : 32;
  quick_edit_row = static_cast<uint8_t>((text_cell_class == 1 ? 17 : 15) - entry_pole_count);
  gtext_color_set(15);
}

void time_plot_visit_start() {
  store_request = false;
  show_stored = false;
  plot_drawn = false;
}

void time_plot() {
  label_f10 = text(TextA::f10_plot);
  help_section = 5;
  direct_entry = false;
  screen_title_write(18, 1, text(TextB::plot_title));
  if (!(redraw_after_edit && last_display == 5) && !time_range_read(6, 2)) {
    help_section = 0;
    label_f10 = text(TextA::f10_main_menu);
    return;
  }
  color_bright();
  pc::gotoxy(20, 12);
  pc::write(text(TextB::plot_computing));
  pc::gotoxy(27, 13);
  pc::write(text(TextA::please_wait));
  color_normal();

  plot_point_count = time_plot_points(response_expansion, time_range, plot_points);
  if (!plot_points_drawable(plot_points, plot_point_count)) {
    plot_drawn = false;
    undrawable_note();
    help_section = 0;
    label_f10 = text(TextA::f10_main_menu);
    return;
  }
  plot_drawn = true;

  PlotSession session;
  session.draw = time_plot_picture_draw;
  session.cursor = time_readout_cursor;
  session.on_changed = time_system_changed;
  plot_session_run(session);
  last_display = 5;
  color_normal();
  help_section = 0;
  label_f10 = text(TextA::f10_main_menu);
  click_zones_discard_all();
}
