#pragma once

// Colours and line styles of the plotting layer.

// Line styles: 0 solid, 1 dotted, 2 dashed, 3 and 4 two fixed patterns; above that the
// low byte twice as a 16-bit pattern.
constexpr int kStyleSolid = 0, kStyleDotted = 1, kStyleDashed = 2;
// The last style set, for operations that draw solid lines and put it back.
extern int remembered_line_style;

void plot_color_set(int color);
void plot_background_set(int color);
void plot_colors_restore();
void plot_line_style_set(int style);
// The library's line style for one operation, leaving the remembered style alone.
void line_style_apply(int style);
