#pragma once
#include "graphics/point_array.h"

// A curve through points first..|last| of a point array: a polyline, markers or both,
// optionally with sticks to the zero line or the bottom of the screen. A negative last
// clips the curve at the window; a negative marker kind draws markers only.
void curve_draw(const PointArray& points, int first, int last, int marker_kind,
                int marker_size, int sticks);
