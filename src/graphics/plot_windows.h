#pragma once
#include <array>
#include <cstdint>
#include <string>

// Plot windows and worlds: rectangles of the graphics screen whose sides lie on 8-pixel
// columns, and coordinate ranges mapped onto the selected window.

constexpr int kWindowCount = 16;
constexpr int kWorldCount = 4;
constexpr size_t kHeaderCapacity = 80;

struct PlotWindow {
  int16_t left = 0, top = 0, right = 0, bottom = 0;  // columns of 8 pixels; pixel rows
  std::string header;
  bool header_drawn = false;
  bool header_on_top = true;  // headers always stand above the drawing area
};

struct World {
  double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
};

// Index 0 is unused so that window and world numbers index directly.
extern std::array<PlotWindow, kWindowCount + 1> plot_windows;
extern int windows_in_use;  // only windows 1 .. this can be selected
extern std::array<World, kWorldCount + 1> worlds;
extern int worlds_in_use;

// The selected window (its number and a copy of its edges) and world, and the mapping.
extern int selected_window;
extern PlotWindow current_window;
extern int selected_world;
extern World current_world;
extern double map_ax, map_bx, map_ay, map_by;
extern bool clip_on;

void window_define(int k, int left, int top, int right, int bottom);
void window_reset(int k, int left, int top, int right, int bottom);
void window_header_set(int k, const std::string& text);
void window_header_clear(int k);
void window_select(int k);
void world_define(int k, double x1, double y1, double x2, double y2);
// world_define that tells whether the world was accepted.
bool world_store(int k, double x1, double y1, double x2, double y2);
void world_select(int k);

// Window pixels of a world coordinate, and back.
int screen_x(double x);
int screen_y(double y);
double world_x(int pixel);
double world_y(int pixel);
int window_width_px();
int window_height_px();

// Clears the whole screen; the selections stay.
void screen_clear();
// Clears the selected window's drawing area.
void window_clear();

// The whole screen as the drawing area, counted so that brackets may nest.
void screen_enter();
void screen_leave();
bool screen_bracket_open();

// The library's drawing area for the selected window, clipped when clip_on.
void window_viewport_apply();

// Start-of-run state of the tables (before graphics mode was ever entered).
void plot_windows_init();
