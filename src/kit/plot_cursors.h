#pragma once
#include <cstdint>

// The read-out cursors of the plots: a free cross-hair that the arrow keys or the mouse
// move over the plot, and a cursor that stands on the curve and walks along it with +
// and -. The cross-hair is drawn over a stored background and taken away by putting it
// back, never by redrawing the plot.

struct WorldPoint {
  double x = 0, y = 0;
};
// Pixels relative to the selected window.
struct PixelPoint {
  int16_t x = 0, y = 0;
};

// The point the cursor stands on, in the world of the plot's axes.
extern WorldPoint cursor_point;
// The free cross-hair ended with a point taken (Enter or a left click on the plot).
extern bool point_selected;
// How far + or - moves a curve cursor; what it means is the plot's.
extern double cursor_step;
// The dot-matrix mode that P prints the screen with, set by the plot.
extern uint8_t print_mode;

// Stored-region slots (and saved click-zone sets) the cursors use.
constexpr int kCrosshairSlot = 15;  // the background under the cross-hair
constexpr int kReadoutSlot = 9;     // the background under the read-out panel
constexpr int kKeyStripSlot = 8;    // the key-line strip, with its click zones

// The free cross-hair. Its operations, in this order, are the hooks the run loop calls.
class FreeCrosshair {
 public:
  virtual ~FreeCrosshair() = default;
  // Keeps the background of the read-out panel at column 50, row 20.
  virtual void open();
  // Not called by the run loop.
  virtual void step() {}
  // Called each time the cross-hair has come to rest.
  virtual void update() {}
};

// A cursor on a curve; each plot supplies its own.
class CurveCursor {
 public:
  virtual ~CurveCursor() = default;
  // The current values into the read-out panel.
  virtual void show() = 0;
  // Moves the cursor's parameter by the last key (+ or -).
  virtual void step() = 0;
  // The clean-up when the cursor is switched off with F4: the plot's key line back
  // and the stored backgrounds released, unless the plot needs more.
  virtual void finish();
  // The point of the curve that belongs to the cursor's parameter.
  virtual void locate(WorldPoint& point) = 0;
  // A key of the plot's own that ends the cursor (it comes back in last_char), such as
  // Enter to take the point.
  virtual bool ends_on(uint8_t /*ch*/) const { return false; }
};

// The background around a cross-hair at (x, y) into slot 15, limited to the window.
void crosshair_area_store(int x, int y);
void crosshair_draw(PixelPoint p);
// (mx, my) in whole-screen pixels; p receives the point in the selected window.
void crosshair_draw_at_mouse(int mx, int my, PixelPoint& p);
void crosshair_erase();

// The key-line strip at the bottom of the screen and its click zones into slot k, and
// back (shifted by whole columns and rows); a negative k releases the slot.
void key_strip_save(int k);
void key_strip_restore(int k, int column_shift, int row_shift);
// The background of a read-out panel of 26 columns and 3 rows from (column, row).
void readout_area_store(int k, int column, int row);
// Before a curve cursor starts: the + and - key line in place of the plot's (kept in
// slot 8) and the background of its read-out panel at (column, row) kept in slot 9.
void curve_panel_open(int column, int row);

void world_to_pixel(WorldPoint w, PixelPoint& p);
void pixel_to_world(PixelPoint p, WorldPoint& w);

// Row 25 of the plot emptied for a key line of its own: a shorter line drawn over a
// longer one would leave the end of the old one standing.
void key_row_clear();

// The P key on a plot: the screen to the printer, the plot left as it is.
void plot_hard_copy();

// Runs the cross-hair until a point is taken or the user leaves it (F4 switches the
// cursor off; Esc and the navigation keys end it for the plot to handle).
void crosshair_run(FreeCrosshair& cursor);
// Runs the curve cursor until the user leaves it. Esc comes back as last_char 1 with
// last_key F4: the plot then starts the free cross-hair again at once.
void curve_cursor_run(CurveCursor& cursor);

// Cross-hair steps of the arrow keys on this display, in pixels.
int crosshair_step_x();
int crosshair_step_y();
