#pragma once
#include <string>

// Drawing in the selected window, in the drawing colour.

void world_line(double x1, double y1, double x2, double y2);
void window_line(int px1, int py1, int px2, int py2);  // window pixels
void screen_point(int px, int py);                      // whole-screen pixels

// Markers 1..9: plus, diagonal cross, square, filled square, diamond, wye, star,
// circle, single pixel; centred at window pixel (px, py). Drawn in solid lines.
void marker_draw(int kind, int size, int px, int py);
// A filled rectangle in the drawing colour, in window pixels.
void filled_bar(int x1, int y1, int x2, int y2);
// The diamond and the wye by their half-size (marker kinds 5 and 6 use size + 1).
void diamond_draw(int half, int px, int py);
void wye_draw(int half, int px, int py);

// The frame of the selected window with its header centred above it.
void window_frame_draw();

// Text in the 4x6 font, each font pixel scale x scale screen pixels, starting at window
// pixel (px, py); escape (27) and a digit draw a symbol instead.
void small_text_draw(const std::string& text, int scale, int py, int px);
constexpr int kSmallFontBytes = 285;  // 95 glyphs of 3 bytes, characters 32 to 126
extern unsigned char small_font[kSmallFontBytes];
