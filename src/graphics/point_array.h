#pragma once
#include <array>

// The points of one curve, numbered 1 to 100 as the plotting calls count them.
struct PlotPoint {
  float x = 0, y = 0;
};

constexpr int kPointCapacity = 100;

struct PointArray {
  std::array<PlotPoint, kPointCapacity> points{};
  PlotPoint& point(int n) { return points[n - 1]; }
  const PlotPoint& point(int n) const { return points[n - 1]; }
};

// World k from the extent of points 1..|n|, widened by the factors (see the plots that
// use it), then selected.
void world_fit(int k, const PointArray& points, int n, bool symmetric_x, bool symmetric_y,
               double factor_x, double factor_y);
