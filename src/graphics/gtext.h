#pragma once
#include <cstdint>

// The text console of the graphics screen: 80 columns by 25 rows of cells drawn with
// the text font, so that the rest of the program writes text by column and row in
// graphics mode as it does on the text screen. Outside graphics mode the calls act on
// the text screen.

// Cursor of the graphics console, 1-based.
extern int gtext_cursor_col;
extern int gtext_cursor_row;

void gtext_goto(int col, int row);
int gtext_col();
int gtext_row();
void gtext_clear_eol();
void gtext_color_set(int color);

// One character written to the console while graphics is active: BS, LF and CR move
// the cursor, every other byte is drawn.
void gtext_put(uint8_t ch);
// Draws one glyph at a text cell in the graphics text colour.
void gtext_cell_draw(int col, int row, uint8_t ch);

// Standard output goes to the graphics console while graphics is on.
void gtext_take_output();
void gtext_release_output();

// The text font: 256 glyphs of 16 rows, most significant bit leftmost.
constexpr int kGlyphRows = 16;
extern uint8_t text_font[256][kGlyphRows];
