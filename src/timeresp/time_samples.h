#pragma once
#include <cstdint>

#include "graphics/point_array.h"
#include "timeresp/expansion.h"

// Which times the table and the plot evaluate the response at.

// Rows of the value table: the start row and twenty more.
constexpr int kTableRows = 21;
// Points of a plotted response.
constexpr int kPlotPoints = 100;
// A curve needs this many points to be drawn at all.
constexpr int kMinCurvePoints = 3;

// Samples between table rows of a discrete system (last_sample div 20 + 1), and between
// plot points (last_sample div 100 + 1); never below one sample.
int16_t table_sample_step(int16_t last_sample);
int16_t plot_sample_step(int16_t last_sample);

// The samples k of the rows of a discrete table: k = r·step for r = 0, 1, ..., up to the
// last row or the first row whose time k·T lies beyond range (that row included).
// Returns the number of rows.
int table_samples(int16_t last_sample, double T, double range, int16_t samples[kTableRows]);

// The points (time, x) of a plot over range. Continuous: 100 points 0, Δ, ..., 99Δ with
// Δ = range/100. Discrete (ex gets discrete_prepare for range): every step-th sample up
// to the hundredth point or the first one beyond range (included), and never fewer than
// kMinCurvePoints. Returns the number of points.
int time_plot_points(ResponseExpansion& ex, double range, PointArray& points);

// Whether n plot points can be drawn: every time and value held by a plot point (finite:
// beyond about 3.4e38 a point holds only infinity) and times that do not all coincide
// (a range far below 1e-38 rounds every time to 0).
bool plot_points_drawable(const PointArray& points, int n);

// Every this many points of a stored continuous curve carries a star.
constexpr int kStarSpacing = 8;
// The starred points of a stored continuous curve of count points (8, 16, ... up to
// count) into marks; returns how many.
int star_points(const PointArray& curve, int count, PointArray& marks);
