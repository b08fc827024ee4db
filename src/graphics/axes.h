#pragma once
#include <string>

#include "graphics/plot_windows.h"

// Axes with rounded linear or decade scales, and the axes area that curves go into.

// Axis modes: a negative x mode adds a frame, a negative y mode turns the ticks into
// grid lines.
constexpr int kAxisLinear = 10, kAxisDecades = 11;
constexpr int kNoZeroLine = -1;

// Left by the last axes for the curves drawn into them.
extern World axes_world;
struct AxesMargins {
  int left = 0, top = 0, right = 0, bottom = 0;  // columns; pixels; columns; pixels
};
extern AxesMargins axes_margins;
// When set, the next curve_draw goes into the axes area in the axes world.
extern bool axes_area_mark;

void axes_draw(int x_mode, int y_mode, int left_margin, int top_margin, int right_margin,
               int bottom_margin, int x_zero_style, int y_zero_style, bool arrows,
               const std::string& x_label, const std::string& y_label);
void axes_draw_unlabelled(int x_mode, int y_mode, int left_margin, int top_margin,
                          int right_margin, int bottom_margin, int x_zero_style,
                          int y_zero_style, bool arrows);

// The selected window as the axes area of the last axes, in the axes world.
void axes_area_select(bool clip);
void axes_area_restore();

// The axes area of a window under margins: 32 pixels in on the left, 6 at the top, 16
// on the right and 14 at the bottom of the window shrunk by the margins.
PlotWindow axes_area_of(const PlotWindow& w, const AxesMargins& margins);
// Window k takes the edges of e (its header stays).
void window_edges_set(int k, const PlotWindow& e);
// Selects window k with the clip switch set for this selection only.
void window_select_clipped(int k, bool clip);
