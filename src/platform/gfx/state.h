#pragma once
#include <cstdint>
#include <vector>

#include "platform/cell.h"
#include "platform/gfx/driver_image.h"
#include "platform/gfx/graphics.h"

// What the parts of the graphics library share; not for callers of the library.
namespace pc::gfx::detail {

struct State {
  bool active = false;
  int driver = 0, mode = 0;
  ModeInfo info;
  int colour = 0, bk = 0;
  int fill_pattern = kSolidFill, fill_colour = 0;
  LineSettings line;
  ViewPort vp;
  int result = kOk;
  int text_video_mode = 3;  // restored when graphics mode ends
  // One text layer a page; framebuffer().text_layer mirrors the visual page's.
  std::vector<std::vector<Cell>> text_pages;
};
State& state();
void set_result(int code);

// A rectangle of screen pixels, inclusive.
struct Rect {
  int x1, y1, x2, y2;
  bool empty() const { return x1 > x2 || y1 > y2; }
  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
Rect intersect(const Rect& a, const Rect& b);
Rect screen_rect();
// Where drawing may touch: the viewport when clipping is on, else the screen; always
// inside the screen, empty when graphics is off.
Rect clip_rect();
uint8_t* active_pixels();  // nullptr when graphics is off
// Fills a rectangle (screen pixels, already clipped) with one value.
void fill_rect(const Rect& r, uint8_t value);
// The palette framebuffer() shows, from the mode's palette kind and the background.
void apply_palette();
void changed();  // something shown changed: bump the framebuffer's generation

// --- text layer (text_layer.cpp) ---
void text_pages_reset(int pages);
void text_pages_release();
// Empties the cells of the active page whose whole cell lies inside r (screen pixels).
void text_clear_covered(const Rect& r);
// Cells whose centre lies inside r: first column/row (0-based) and counts.
struct CellSpan {
  int col0 = 0, row0 = 0, cols = 0, rows = 0;
};
CellSpan text_cells_centred_in(const Rect& r);
// The most cells a rectangle of w x h pixels can hold by their centres.
int text_cells_max(int w, int h, int& cols, int& rows);
Cell text_cell(int col0, int row0);  // active page, 0-based
void text_set_cell(int col0, int row0, Cell c);

}  // namespace pc::gfx::detail
