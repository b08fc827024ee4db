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
#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "system/quick_edit.h"
#include "system/system_record.h"
#include "timeresp/expansion.h"
#include "timeresp/plot_cursors.h"
#include "timeresp/time_samples.h"
#include "timeresp/time_screen.h"
#include "tui/help_pager.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

std::unique_ptr<StoredCurve> stored_curve;
bool store_request = false, show_stored = false, sticks = true;
PointArray plot_points;
int plot_point_count = 0;
bool plot_drawn = false;

namespace {

constexpr uint8_t kNoChar = 255, kEsc = 27;
constexpr uint8_t kBackToCrosshair = 1;  // the curve cursor's request, with last_key F4
// Sticks argument of the curves: lines down (or up) to the time axis.
constexpr int kSticksToAxis = -1;
// Marker kinds and sizes of the curves.
constexpr int kStar = 7, kCircle = 8;
// The value axis reaches this much beyond the largest value.
constexpr double kValueHeadroom = 1.05;

// The caption of caption mode, typed on the plot and kept while it is shown.
FixedText<80> g_caption;
int g_caption_col = 1;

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

uint8_t plot_print_mode() {
  static constexpr uint8_t kRotated[5] = {4, 1, 6, 1, 5};
  if (plot_option_5) return kRotated[text_cell_class <= 4 ? text_cell_class : 0];
  return cell_width_class == 2 ? 6 : 4;
}

void mouse_for_the_plot() {
  static constexpr uint16_t kKeyAreaRow[5] = {0, 183, 321, 383, 455};
  if (key_line_mode) {
    ms_reset();
    ms_speed_threshold(10000);
    ms_handler_mode(false);
    ms_graphics_settings();
    ms_graphics_cursor();
    key_area_pixel_row = kKeyAreaRow[text_cell_class <= 4 ? text_cell_class : 0];
    key_area_text_row = 23;
  } else {
    ms_hide();
  }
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

// Graphics mode for the plot, with the mouse and the printer set for it.
void plot_mode_enter() {
  help_requested = false;
  color_normal();
  pc::clrscr();
  graphics_on();
  last_key = 0;
  last_char = kNoChar;
  gconsole_backspace = true;
  mouse_for_the_plot();
  print_mode = plot_print_mode();
}

void plot_key_line() {
  if (key_line_mode) {
    key_row_clear();
    gtext_goto(1, 25);
    key_item_draw(true, 3, 1, 8, " F1", pc::scan::F1, label_f1.view());
    gtext_goto(11, 25);
    key_item_draw(true, 4, 11, 8, " F4", pc::scan::F4, "-Cursor ");
    gkey_line_f6_f10(21);
    int column = gtext_col();
    gkey_line_print_exit(column);
    return;
  }
  // Caption mode: a new caption for each pass, but not after a print of the plot or on
  // the way back to the cross-hair.
  if (last_char != 'P' && last_char != kBackToCrosshair) {
    gtext_goto(1, 25);
    gtext_color_set(15);
    pc::write(caption_prompt.view());
    gtext_color_set(14);
    g_caption = caption_entry();
    gtext_goto(1, 25);
    gtext_clear_eol();
    g_caption_col = (80 - g_caption.length()) / 2;
  }
  gtext_goto(g_caption_col, 25);
  gtext_color_set(14);
  pc::write(g_caption.view());
}

bool leaves_plot(uint8_t key, uint8_t ch) {
  return key == pc::scan::F8 || key == pc::scan::F9 || key == pc::scan::ShiftF9 || ch == kEsc ||
         main_choice == 11;
}

// The key loop on the drawn plot; true when it ended with F1 (help, then the same plot).
bool plot_key_loop() {
  for (;;) {
    if (last_char == 'P') {
      plot_hard_copy();
    } else if (last_key == pc::scan::F4) {
      time_readout_cursor();
      if (last_key == pc::alt_letter_scan('X')) exit_requested = true;
    }
    if (leaves_plot(last_key, last_char)) {
      last_display = 5;
      return false;
    }
    plot_key_line();
    bool changed = false;
    if (last_char != kBackToCrosshair) {
      const SystemRecord work_before = work_system;
      command_key_wait('P', 0, 0, 0, pc::scan::F1, pc::scan::F5, pc::scan::F4, 1,
                       FixedText<80>(" "), changed);
      after_quick_edit(changed, work_before);
    }
    last_display = 5;
    if (last_key == pc::scan::F1) return true;
    if (leaves_plot(last_key, last_char) || adopt_saved_system) return false;
  }
}

void plot_leave() {
  graphics_off();
  gconsole_backspace = false;
  ms_text_settings();
  regions_free_all();
  key_area_pixel_row = 0;
  key_area_text_row = 0;
  click_zones_clear();
  if (!key_line_mode) ms_show();
  cursor_off();
}

}  // namespace

void time_plot_picture_draw() {
  window_reset(1, 0, 0, graphics_max_column, graphics_max_y - bottom_reserve());
  window_header_set(1, lang_b[63].str());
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
  label_f10 = lang_a[49].view();
  help_section = 5;
  direct_entry = false;
  screen_title_write(18, 1, lang_b[61].view());
  if (!(redraw_after_edit && last_display == 5) && !time_range_read(6, 2)) {
    help_section = 0;
    label_f10 = lang_a[26].view();
    return;
  }
  color_bright();
  pc::gotoxy(20, 12);
  pc::write(lang_b[62].view());
  pc::gotoxy(27, 13);
  pc::write(lang_a[35].view());
  color_normal();

  plot_point_count = time_plot_points(response_expansion, time_range, plot_points);
  plot_drawn = true;

  for (;;) {
    plot_mode_enter();
    time_plot_picture_draw();
    const bool help = plot_key_loop();
    plot_leave();
    if (!help) break;
    help_show();
    help_requested = true;
    last_key = 0;
  }
  color_normal();
  help_section = 0;
  label_f10 = lang_a[26].view();
  click_zones_discard_all();
}
