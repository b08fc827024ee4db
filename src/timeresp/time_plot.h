#pragma once
#include <cstdint>
#include <memory>

#include "graphics/point_array.h"

// Entries 5 and 6 of the time-response screen: the plot of the response with its
// read-out cursor, and the plot options with the stored comparison curve.

// A plotted response kept for comparison; it outlives the screen and changes of the
// system.
struct StoredCurve {
  uint8_t curve_discrete = 0;  // 1: the response of a discrete system
  uint16_t curve_count = 0;    // points of that plot (99 for a continuous one)
  PointArray curve_points;
};
extern std::unique_ptr<StoredCurve> stored_curve;

// Options of the plot. store_request and show_stored start off at each visit of the
// screen, sticks is program-wide (on at the start).
extern bool store_request, show_stored, sticks;

// The last plot of this visit.
extern PointArray plot_points;
extern int plot_point_count;
extern bool plot_drawn;

// Points of a continuous response that are stored with it.
constexpr int kStoredContinuousCount = 99;

// The options that start afresh at each visit of the time-response screen.
void time_plot_visit_start();

void time_plot();          // entry 5
// The plot of plot_points in graphics mode: window, axes, the curve, the stored curve
// and the date.
void time_plot_picture_draw();
void time_plot_options();  // entry 6
// F4 on the plot: the free cross-hair, then the cursor on the response.
void time_readout_cursor();
