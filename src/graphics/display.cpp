/*
 * Holds the screen metrics and turns a driver and mode into text cell geometry.
 * display_class_lookup finds the pair in a table, and its caller stores the result in
 * text_cell_class and cell_width_class. The size functions read these globals afresh on each call,
 * so they give useful values only after the classes have been set.
 */
#include "graphics/display.h"

#include <array>

GraphicsSelection graphics_selection;
int graphics_driver = 0;
int graphics_mode = 0;
uint8_t text_cell_class = 0;
uint8_t cell_width_class = 0;
int graphics_max_x = 0;
int graphics_max_column = 0;
int graphics_max_y = 0;
int graphics_max_color = 0;
int plot_drawing_color = 0;
int plot_background_color = 0;
int header_height = kInitialHeaderHeight;

namespace {

// One driver with a range of modes, both ends included, and the classes it gives. Rows that do not
// fit carry class 0.
struct ClassRow {
  int driver;
  int mode_from, mode_to;
  ResolutionFit fit;
  uint8_t cell_class, width_class;
};

// Every driver and mode the text console knows; "other" rows of a driver come last so
// that the first match wins.
constexpr int kAnyMode = -32768, kLastMode = 32767;
constexpr std::array<ClassRow, 20> kClassTable{{
    {kDriverCga, 4, 4, ResolutionFit::Supported, 1, 1},
    {kDriverCga, kAnyMode, kLastMode, ResolutionFit::TooLow, 0, 0},
    {kDriverMcga, 0, 3, ResolutionFit::TooLow, 0, 0},
    {kDriverMcga, 4, 4, ResolutionFit::Supported, 1, 1},
    {kDriverMcga, 5, 5, ResolutionFit::Supported, 4, 1},
    {kDriverEga, 0, 0, ResolutionFit::Supported, 1, 1},
    {kDriverEga, 1, 1, ResolutionFit::Supported, 2, 1},
    {kDriverEga64, 0, 0, ResolutionFit::Supported, 1, 1},
    {kDriverEga64, 1, 1, ResolutionFit::Supported, 2, 1},
    {kDriverEgaMono, 3, 3, ResolutionFit::Supported, 2, 1},
    {kDriverIbm8514, 0, 0, ResolutionFit::Supported, 4, 1},
    {kDriverIbm8514, kAnyMode, kLastMode, ResolutionFit::TooHigh, 0, 0},
    {kDriverHercules, 0, 0, ResolutionFit::Supported, 2, 2},
    {kDriverAtt400, 0, 3, ResolutionFit::TooLow, 0, 0},
    {kDriverAtt400, 4, 4, ResolutionFit::Supported, 1, 1},
    {kDriverAtt400, 5, 5, ResolutionFit::Supported, 3, 1},
    {kDriverVga, 0, 0, ResolutionFit::Supported, 1, 1},
    {kDriverVga, 1, 1, ResolutionFit::Supported, 2, 1},
    {kDriverVga, 2, 2, ResolutionFit::Supported, 4, 1},
    {kDriverPc3270, 0, 0, ResolutionFit::Supported, 2, 2},
}};

// Pixel sizes for one cell class. row_pitch may exceed glyph_height, which leaves undrawn rows
// between text lines: class 4 draws 16 of 19, and 25 lines take 475 pixels.
struct ClassGeometry {
  int top_reserve, bottom_reserve, header_height, glyph_height, row_pitch;
};
// Index 0 stands for "no class": nothing reserved, no cell size.
constexpr std::array<ClassGeometry, 5> kGeometry{{
    {0, 0, 0, 0, 0},
    {10, 9, 8, 8, 8},
    {15, 15, 14, 14, 14},
    {15, 17, 14, 14, 16},
    {20, 25, 19, 16, 19},
}};

// A class past the table falls back to row 0, so it gives zero sizes instead of reading outside
// the array.
const ClassGeometry& geometry() {
  return kGeometry[text_cell_class < kGeometry.size() ? text_cell_class : 0];
}

}  // namespace

// Takes the first matching row: CGA mode 4 stops at its own row, while CGA mode 2 runs on to the
// catch-all and gives TooLow. A pair with no row gives Unknown and zero classes.
DisplayClassLookup display_class_lookup(int driver, int mode) {
  for (const ClassRow& row : kClassTable) {
    if (row.driver == driver && mode >= row.mode_from && mode <= row.mode_to) {
      return {row.fit, row.cell_class, row.width_class};
    }
  }
  return {};
}

int supported_mode_for(int driver) {
  // The low modes are 320 pixels wide; the 640x200 mode of the same adapter keeps their
  // line count. The 8514's high mode falls back to its 640x480 mode.
  if (driver == kDriverCga || driver == kDriverMcga || driver == kDriverAtt400) return 4;
  // IBM 8514 mode 1, which the table calls TooHigh, becomes mode 0, which it supports.
  return 0;
}

int top_reserve() { return geometry().top_reserve; }
int bottom_reserve() { return geometry().bottom_reserve; }
int class_header_height() { return geometry().header_height; }
int glyph_height_px() { return geometry().glyph_height; }
int row_pitch_px() { return geometry().row_pitch; }
int cell_width_px() { return cell_width_class == 1 ? 8 : 9; }

bool driver_has_fixed_background(int driver) {
  return driver == kDriverCga || driver == kDriverMcga || driver == kDriverAtt400;
}
