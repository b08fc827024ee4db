#pragma once
#include <cstdint>
#include <string>

// The graphics adapter, its display classes and the screen metrics that every plot
// reads. Set when graphics mode is first entered and kept for the rest of the run.

// Driver numbers of the graphics library.
constexpr int kDriverCga = 1, kDriverMcga = 2, kDriverEga = 3, kDriverEga64 = 4,
              kDriverEgaMono = 5, kDriverIbm8514 = 6, kDriverHercules = 7,
              kDriverAtt400 = 8, kDriverVga = 9, kDriverPc3270 = 10;

// What the selection file asked for.
struct GraphicsSelection {
  int16_t driver = 0;
  int16_t mode = 0;
  std::string description;  // at most 18 characters; read and kept
  bool missing = true;      // cleared only after the file was read
};
extern GraphicsSelection graphics_selection;
constexpr size_t kSelectionDescriptionCapacity = 18;

// The driver and mode actually in use (detected when there was no selection).
extern int graphics_driver;
extern int graphics_mode;

// Text cell class: 1 = 8-pixel cells, 2 = 14-pixel cells, 3 = 14-pixel glyphs in
// 16-pixel rows, 4 = 16-pixel glyphs in 19-pixel rows; 0 = not set.
extern uint8_t text_cell_class;
// Cell width class: 1 = 8 pixels, 2 = 9 pixels; 0 = not set.
extern uint8_t cell_width_class;

// How a driver and mode pair fits the text console.
enum class ResolutionFit { Supported, TooLow, TooHigh, Unknown };
struct DisplayClassLookup {
  ResolutionFit fit = ResolutionFit::Unknown;
  uint8_t cell_class = 0;
  uint8_t width_class = 0;
};
DisplayClassLookup display_class_lookup(int driver, int mode);
// The mode of the same driver used in place of one whose resolution does not fit.
int supported_mode_for(int driver);

// Screen metrics.
extern int graphics_max_x;       // pixels
extern int graphics_max_column;  // graphics_max_x div 8: window columns are 8 pixels
extern int graphics_max_y;       // pixels
extern int graphics_max_color;
extern int plot_drawing_color;     // starts at the maximum colour
extern int plot_background_color;  // starts at 0

// Pixel rows kept free at the top (below the title line) and at the bottom (key line),
// and the height of a window header, by text cell class.
int top_reserve();
int bottom_reserve();
int class_header_height();
// The header height in force: 10 until a header has been drawn.
extern int header_height;
constexpr int kInitialHeaderHeight = 10;

// Geometry of one text cell on the graphics screen.
int cell_width_px();    // 8, or 9 with the wide cells
int glyph_height_px();  // 8, 14, 14, 16
int row_pitch_px();     // 8, 14, 16, 19

// Drivers whose background colour is fixed by the hardware.
bool driver_has_fixed_background(int driver);
