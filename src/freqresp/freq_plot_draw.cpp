/*
 * Puts an already computed data set on the graphics screen. freq_windows_define lays out the
 * windows and worlds from the data limits, and has to run before a plot is drawn, because
 * freq_plot_draw selects them by the plot's number. freq_plot_draw then clears the screen and adds
 * the frame, date, axes and curves in that order. freq_bode_key works on the finished picture and
 * relies on the window and world still selected. Colour, clipping and axes_area_mark are shared
 * graphics state, so the order of the calls matters.
 */
#include "freqresp/freq_plot_draw.h"

#include <cmath>
#include <string>

#include "freqresp/freq_screen.h"
#include "graphics/axes.h"
#include "graphics/curves.h"
#include "graphics/display.h"
#include "graphics/gtext.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "graphics/point_array.h"
#include "lang/language.h"
#include "numeric/tf_eval.h"
#include "platform/console.h"
#include "platform/pascal_format.h"
#include "tui/main_state.h"

namespace {

constexpr int kDrawingArea = 5;
constexpr int kPlusMarker = 1, kAsymptoteMarkerSize = 8;
// The date: this far left of the right edge, at this height (Bode, Nichols) or this
// far above the bottom of the plot (Nyquist, where the curve often fills the top).
constexpr int kDateFromRight = 100, kDateTop = 30;
constexpr int kDateAboveBottom = 37, kDateAboveBottomSmall = 29;
constexpr int kLabelCol = 8, kMLabelRow = 3, kNLabelRow = 4;

// The enumerator's value serves as both window and world number, so the order of FreqPlot must
// match the definitions in freq_windows_define.
int window_of(FreqPlot plot) { return static_cast<int>(plot); }

PointArray points_of(const FreqCurve& c) {
  PointArray a;
  // Both arrays count from 1; element 0 is not used.
  for (int k = 1; k <= c.count; ++k) a.point(k) = PlotPoint{c.points[k].x, c.points[k].y};
  return a;
}

// A curve through its points in the axes area; clipped at the window or drawn as it is.
void curve(const FreqCurve& c, bool clipped, int marker = 0, int marker_size = 0) {
  if (c.count < 1) return;
  // Set for each curve, since the clear key leaves it false.
  axes_area_mark = true;
  // The sign of the count carries the clipping: 200 points are passed as -200 to be clipped and as
  // 200 otherwise.
  curve_draw(points_of(c), 1, clipped ? -c.count : c.count, marker, marker_size, 0);
}

// The sign of the axis mode carries the switch: with plot_option_4 set the mode is passed negated.
int grid(int y_mode) { return plot_option_4 ? -y_mode : y_mode; }

void date_draw(FreqPlot plot) {
  int y = kDateTop;
  if (plot == FreqPlot::nyquist)
    y = graphics_max_y - bottom_reserve() -
        (text_cell_class == 1 ? kDateAboveBottomSmall : kDateAboveBottom);
  // A column is 8 units wide here, so a last column of 79 puts the date at 79 * 8 - 100 = 532.
  small_text_draw(date_text.str(), 1, y, graphics_max_column * 8 - kDateFromRight);
}

void bode_axes(FreqPlot plot) {
  axes_draw(kAxisDecades, grid(kAxisLinear), 0, 0, 0, 0, kStyleSolid, kNoZeroLine, false,
            "rad/s", plot == FreqPlot::bode_amplitude ? " dB  " : " deg ");
}

void exact_bode_curve(FreqPlot plot, const FreqData& d) {
  plot_color_set(curve_colors[1]);
  curve(plot == FreqPlot::bode_amplitude ? d.amplitude_curve : d.phase_curve, false);
  // Back to the first colour, so that what is drawn next does not take the curve's.
  plot_color_set(curve_colors[0]);
}

void bode_draw(FreqPlot plot, const FreqData& d) {
  date_draw(plot);
  bode_axes(plot);
  // The line at 180 degrees belongs to the phase plot alone and is drawn before the colour changes
  // for the curve.
  if (plot == FreqPlot::bode_phase) curve(d.phase_line_180, true);
  if (!exact_curves_hidden) exact_bode_curve(plot, d);
}

// The labels of the contours at the top left of the plot.
void contour_labels(const FreqSettings& s) {
  gtext_color_set(curve_colors[0]);
  if (s.m_value != 0) {
    gtext_goto(kLabelCol, kMLabelRow);
    // M is a modulus ratio, shown in decibels too: 1.4 gives 2.9 dB. The absolute value lets a
    // negative M have a logarithm, and the test above keeps 0 out of it.
    pc::write("M=" + pc::format_fixed(s.m_value, 5, 2) + "=" +
              pc::format_fixed(kDbPerLn * std::log(std::fabs(s.m_value)), 5, 1) + " dB");
  }
  if (s.n_value != 0) {
    gtext_goto(kLabelCol, kNLabelRow);
    pc::write("N=" + pc::format_fixed(s.n_value, 6, 1) + lang_a[40].str());
  }
}

// Shared by Nyquist and Nichols, which pass their own images of the same contours. It switches to
// the first colour, so the callers draw the system's curve before it.
void contours_draw(const FreqSettings& s, const FreqCurve& m, const FreqCurve& n,
                   const FreqCurve& unit) {
  plot_color_set(curve_colors[0]);
  if (s.m_value != 0) curve(m, true);
  if (s.n_value != 0) curve(n, true);
  if (s.unit_circle) curve(unit, true);
  contour_labels(s);
}

void nyquist_draw(const FreqData& d, const FreqSettings& s) {
  date_draw(FreqPlot::nyquist);
  axes_draw_unlabelled(kAxisLinear, grid(kAxisLinear), 0, 0, 0, 0, kStyleSolid, kStyleSolid,
                       false);
  plot_color_set(curve_colors[1]);
  curve(d.nyquist_curve, false);
  contours_draw(s, d.m_contour_nyquist, d.n_contour_nyquist, d.unit_circle_nyquist);
}

void nichols_draw(const FreqData& d, const FreqSettings& s) {
  date_draw(FreqPlot::nichols);
  axes_draw(kAxisLinear, grid(kAxisLinear), 0, 0, 0, 0, kStyleSolid, kStyleSolid, false,
            " deg ", " dB  ");
  curve(d.nichols_line_180, true);
  plot_color_set(curve_colors[1]);
  curve(d.nichols_curve, false);
  contours_draw(s, d.m_contour_nichols, d.n_contour_nichols, d.unit_circle_nichols);
}

}  // namespace

void freq_windows_define(const FreqData& d) {
  const FreqLimits& L = d.limits;
  const int bottom = graphics_max_y - bottom_reserve();
  // The drawing area lies one unit inside the sides and bottom of the plot windows and starts
  // below the top reserve, so clearing it spares the frame and header.
  window_reset(kDrawingArea, 1, top_reserve(), graphics_max_column - 1, bottom - 1);
  static constexpr int kHeaders[] = {87, 88, 89, 90};
  for (int k = 1; k <= 4; ++k) {
    window_reset(k, 0, 0, graphics_max_column, bottom);
    window_header_set(k, lang_b[kHeaders[k - 1]].str());
  }
  // Each world is given left, top, right, bottom: the maximum comes before the minimum so that
  // values grow upwards. The Nichols world reuses the Bode limits, with phase across and amplitude
  // up.
  world_define(1, L.x_lo, L.amp_max, L.x_hi, L.amp_min);
  world_define(2, L.x_lo, L.phase_max, L.x_hi, L.phase_min);
  world_define(3, L.re_min, L.im_max, L.re_max, L.im_min);
  world_define(4, L.phase_min, L.amp_max, L.phase_max, L.amp_min);
}

void freq_plot_draw(FreqPlot plot, const FreqData& d, const FreqSettings& s) {
  // Window and world come first, since the clearing, frame and curves that follow depend on the
  // selection.
  window_select(window_of(plot));
  world_select(window_of(plot));
  plot_color_set(curve_colors[0]);
  gtext_color_set(curve_colors[0]);
  clip_on = true;
  screen_clear();
  window_frame_draw();
  switch (plot) {
    case FreqPlot::bode_amplitude:
    case FreqPlot::bode_phase: bode_draw(plot, d); break;
    case FreqPlot::nyquist: nyquist_draw(d, s); break;
    case FreqPlot::nichols: nichols_draw(d, s); break;
  }
  plot_color_set(curve_colors[0]);
  gtext_color_set(15);
}

void freq_bode_key(BodeKey key, FreqPlot plot, const FreqData& d) {
  const bool amplitude = plot == FreqPlot::bode_amplitude;
  switch (key) {
    case BodeKey::asymptote:
      plot_color_set(curve_colors[2]);
      // Drawn over whatever is there, without clearing, so asymptote and exact curve can be
      // compared.
      curve(amplitude ? d.amplitude_asymptote : d.phase_asymptote, true, kPlusMarker,
            kAsymptoteMarkerSize);
      plot_color_set(curve_colors[0]);
      break;
    case BodeKey::exact_again:
      // Draws the curve even when exact_curves_hidden is set; that switch governs only the first
      // drawing.
      exact_bode_curve(plot, d);
      break;
    case BodeKey::clear:
      window_select(kDrawingArea);
      window_clear();
      // The plot's window and world must be selected again after the clearing, because the other
      // two keys draw without selecting any.
      window_select(window_of(plot));
      world_select(window_of(plot));
      plot_color_set(curve_colors[0]);
      date_draw(plot);
      bode_axes(plot);
      if (!amplitude) curve(d.phase_line_180, true);
      // Must come last: drawing the 180 degree line has just set the mark.
      axes_area_mark = false;
      break;
  }
}
