/*
 * Emulates a text console on the graphics screen. Once gtext_take_output has installed the sink,
 * program output arrives byte by byte in gtext_put, which moves the cursor or has gtext_cell_draw
 * paint the glyph. The cursor is kept in cells, and the colour comes from the shared
 * pc::graphics_text_color. While graphics_active is false, the goto, position and clear calls go
 * to the text screen instead.
 */
#include "graphics/gtext.h"

#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/plot_windows.h"
#include "platform/console.h"
#include "platform/gfx/graphics.h"
#include "platform/graphics_console.h"

int gtext_cursor_col = 1;
int gtext_cursor_row = 1;
uint8_t text_font[256][kGlyphRows] = {};

namespace {

constexpr int kLastColumn = 80, kLastRow = 25;

class GraphicsConsoleSink : public pc::OutputSink {
 public:
  void put(uint8_t ch) override { gtext_put(ch); }
  void cursor_goto(int col, int row) override {
    gtext_cursor_col = col;
    gtext_cursor_row = row;
  }
  int cursor_col() const override { return gtext_cursor_col; }
  int cursor_row() const override { return gtext_cursor_row; }
};
GraphicsConsoleSink g_sink;

}  // namespace

void gtext_goto(int col, int row) {
  if (graphics_active) {
    gtext_cursor_col = col;
    gtext_cursor_row = row;
  } else {
    pc::gotoxy(col, row);
  }
}

int gtext_col() { return graphics_active ? gtext_cursor_col : pc::wherex(); }
int gtext_row() { return graphics_active ? gtext_cursor_row : pc::wherey(); }

void gtext_clear_eol() {
  if (!graphics_active) {
    pc::clreol();
    return;
  }
  const int col = gtext_cursor_col;
  for (int c = col; c <= kLastColumn; ++c) gtext_cell_draw(c, gtext_cursor_row, ' ');
  gtext_cursor_col = col;
}

void gtext_color_set(int color) { pc::graphics_text_color = static_cast<uint8_t>(color); }

void gtext_put(uint8_t ch) {
  switch (ch) {
    case 8:
      // Backspace erases the cell it moves to, and at column 1 it does nothing rather than wrap to
      // the row above.
      if (gtext_cursor_col > 1) {
        --gtext_cursor_col;
        gtext_cell_draw(gtext_cursor_col, gtext_cursor_row, ' ');
      }
      return;
    case 10:
      // There is no scrolling: on row 25 a line feed leaves the cursor where it is.
      if (gtext_cursor_row != kLastRow) ++gtext_cursor_row;
      return;
    case 13:
      gtext_cursor_col = 1;
      return;
    default:
      gtext_cell_draw(gtext_cursor_col, gtext_cursor_row, ch);
      // Text beyond the last column keeps overwriting it.
      if (gtext_cursor_col != kLastColumn) ++gtext_cursor_col;
  }
}

void gtext_cell_draw(int col, int row, uint8_t ch) {
  uint8_t& color = pc::graphics_text_color;
  // color is a reference, so the clamp also changes the shared setting: 15 on a screen whose
  // maximum is 1 stays 1 for later text.
  if (color > graphics_max_color) color = static_cast<uint8_t>(graphics_max_color);
  const int w = cell_width_px();
  const int h = glyph_height_px();
  // Column 3, row 2 with 8-pixel cells and a 19-pixel pitch starts at pixel 16, 19.
  const int x0 = (col - 1) * w;
  const int y0 = (row - 1) * row_pitch_px();
  screen_enter();
  pc::gfx::set_color(color);
  for (int r = 0; r < h; ++r) {
    const uint8_t bits = text_font[ch][r];
    for (int b = 0; b < 8; ++b) {
      pc::gfx::put_pixel(x0 + b, y0 + r,
                        (bits & (0x80 >> b)) ? color : plot_background_color);
    }
    // Wide cells repeat no glyph column: the ninth is always background.
    if (w == 9) pc::gfx::put_pixel(x0 + 8, y0 + r, plot_background_color);
  }
  pc::gfx::text_layer_put(col, row, ch, color);
  // Plots draw in the library's current colour, so the plot colour is put back after the glyph.
  pc::gfx::set_color(plot_drawing_color);
  screen_leave();
}

// The console holds only a pointer, so the sink is a static object that outlives every graphics
// session.
void gtext_take_output() { pc::set_output_sink(&g_sink); }
void gtext_release_output() { pc::set_output_sink(nullptr); }
