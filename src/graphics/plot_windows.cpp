/*
 * Keeps the tables of windows and worlds and the linear mapping between the selected pair.
 * Definitions only fill the tables; selecting copies an entry into current_window or
 * current_world. The mapping is worked out in window_select alone, so a world must be selected
 * before the window it is to be used with. screen_enter and screen_leave lend the whole screen to
 * an operation and then bring the window's drawing area back.
 */
#include "graphics/plot_windows.h"

#include <cmath>

#include "graphics/display.h"
#include "graphics/plot_error.h"
#include "platform/gfx/graphics.h"

std::array<PlotWindow, kWindowCount + 1> plot_windows;
int windows_in_use = 1;
std::array<World, kWorldCount + 1> worlds;
int worlds_in_use = 1;
int selected_window = 1;
PlotWindow current_window;
int selected_world = 1;
World current_world;
double map_ax = 1, map_bx = 0, map_ay = 1, map_by = 0;
bool clip_on = true;

namespace {

// Number of full-screen brackets now open; the window's area returns when it falls to 0.
int g_screen_level = 0;

// Beyond this a pixel coordinate is no longer a sensible 16-bit value; such points are
// pinned well inside the range so that line ends stay apart from overflow.
constexpr long double kPixelOverflow = 32767;
constexpr int kPixelPinned = 32467;

bool window_number_valid(int k) { return k >= 1 && k <= kWindowCount; }
bool world_number_valid(int k) { return k >= 1 && k <= kWorldCount; }

int to_pixel(long double v) {
  // The sign survives the pinning: 40000 becomes 32467 and -40000 becomes -32467.
  if (std::fabs(v) >= kPixelOverflow) return v >= 0 ? kPixelPinned : -kPixelPinned;
  return static_cast<int>(std::lround(v));
}

}  // namespace

void plot_windows_init() {
  plot_windows = {};
  worlds = {};
  windows_in_use = 1;
  worlds_in_use = 1;
  selected_window = 1;
  current_window = {};
  selected_world = 1;
  current_world = {};
  map_ax = 1;
  map_bx = 0;
  map_ay = 1;
  map_by = 0;
  clip_on = true;
  g_screen_level = 0;
}

namespace {

// Stores the edges when they are valid; false after reporting why not.
bool window_store(int k, int left, int top, int right, int bottom) {
  if (!window_number_valid(k)) {
    plot_error(kProcWindowDefine, kPlotBadIndex);
    return false;
  }
  // Left and right are 8-pixel columns, top and bottom are pixel rows, hence the two different
  // limits. Equal edges are accepted.
  if (left < 0 || left > right || right > graphics_max_column || top < 0 || top > bottom ||
      bottom > graphics_max_y) {
    plot_error(kProcWindowDefine, kPlotBadValue);
    return false;
  }
  PlotWindow& w = plot_windows[k];
  w.left = static_cast<int16_t>(left);
  w.top = static_cast<int16_t>(top);
  w.right = static_cast<int16_t>(right);
  w.bottom = static_cast<int16_t>(bottom);
  w.header_on_top = true;
  // The highest number defined sets the limit, so defining 5 first also makes 2 to 4 selectable
  // with their default edges.
  if (k > windows_in_use) windows_in_use = k;
  return true;
}

}  // namespace

void window_define(int k, int left, int top, int right, int bottom) {
  window_store(k, left, top, right, bottom);
}

void window_reset(int k, int left, int top, int right, int bottom) {
  // Rejected edges leave the old header in place as well.
  if (!window_store(k, left, top, right, bottom)) return;
  plot_windows[k].header.clear();
  plot_windows[k].header_drawn = false;
}

void window_header_set(int k, const std::string& text) {
  if (!window_number_valid(k)) return plot_error(kProcWindowDefine, kPlotBadIndex);
  plot_windows[k].header = text.substr(0, kHeaderCapacity);
}

void window_header_clear(int k) {
  if (!window_number_valid(k)) return plot_error(kProcWindowHeaderClear, kPlotBadIndex);
  plot_windows[k].header.clear();
  plot_windows[k].header_drawn = false;
}

void window_viewport_apply() {
  // The right column is included whole: columns 0 to 79 cover pixels 0 to 639.
  pc::gfx::set_viewport(current_window.left * 8, current_window.top,
                       current_window.right * 8 + 7, current_window.bottom, clip_on);
}

void window_select(int k) {
  if (k < 1 || k > windows_in_use) return plot_error(kProcWindowSelect, kPlotBadIndex);
  selected_window = k;
  // This is a copy, so redefining window k later has no effect on drawing until it is selected
  // again.
  current_window = plot_windows[k];
  window_viewport_apply();
  const long double w = (current_window.right - current_window.left) * 8 + 7;
  const long double h = current_window.bottom - current_window.top;
  // The divisor is not zero because world_store refuses equal edges and the default world runs
  // from 0 to 1.
  const long double ax = w / (static_cast<long double>(current_world.x2) - current_world.x1);
  const long double ay = h / (static_cast<long double>(current_world.y2) - current_world.y1);
  map_ax = static_cast<double>(ax);
  // The offset is already in pixels. With columns 0 to 79 and a world from 5 to 15, ax is 63.9 and
  // bx 319.5, so x = 15 lands on 958.5 - 319.5 = 639.
  map_bx = static_cast<double>(ax * current_world.x1);
  map_ay = static_cast<double>(ay);
  map_by = static_cast<double>(ay * current_world.y1);
}

bool world_store(int k, double x1, double y1, double x2, double y2) {
  if (!world_number_valid(k)) {
    plot_error(kProcWorldDefine, kPlotBadIndex);
    return false;
  }
  // Only equal edges are refused; a reversed range flips the axis. As y1 falls on the window's top
  // row, y1 = 10 and y2 = 0 make y grow upward.
  if (x1 == x2 || y1 == y2) {
    plot_error(kProcWorldDefine, kPlotBadValue);
    return false;
  }
  worlds[k] = {x1, y1, x2, y2};
  if (k > worlds_in_use) worlds_in_use = k;
  return true;
}

void world_define(int k, double x1, double y1, double x2, double y2) {
  world_store(k, x1, y1, x2, y2);
}

void world_select(int k) {
  if (k < 1 || k > worlds_in_use) return plot_error(kProcWorldSelect, kPlotBadIndex);
  selected_world = k;
  // The map_ values keep the previous world's scale until window_select runs.
  current_world = worlds[k];
}

int screen_x(double x) {
  return to_pixel(static_cast<long double>(map_ax) * x - map_bx);
}

int screen_y(double y) {
  return to_pixel(static_cast<long double>(map_ay) * y - map_by);
}

double world_x(int pixel) {
  // Adds the world's edge rather than map_bx, so current_world must still be the one the mapping
  // was made from.
  return static_cast<double>(pixel / static_cast<long double>(map_ax) + current_world.x1);
}

double world_y(int pixel) {
  return static_cast<double>(pixel / static_cast<long double>(map_ay) + current_world.y1);
}

int window_width_px() { return (current_window.right - current_window.left) * 8 + 7; }
int window_height_px() { return current_window.bottom - current_window.top; }

void screen_clear() { pc::gfx::clear_device(); }

void window_clear() { pc::gfx::clear_viewport(); }

void screen_enter() {
  pc::gfx::set_viewport(0, 0, graphics_max_x, graphics_max_y, true);
  ++g_screen_level;
}

void screen_leave() {
  // The test keeps an unmatched call from taking the count below zero.
  if (g_screen_level > 0) --g_screen_level;
  if (g_screen_level == 0) window_viewport_apply();
}

bool screen_bracket_open() { return g_screen_level > 0; }
