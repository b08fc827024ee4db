#pragma once
#include <cstdint>

#include "platform/cell.h"

namespace pc {

// --- BIOS video service (interrupt 10h) ----------------------------------------------
// Function 0Fh: current video mode (3 colour, 7 monochrome adapter, 2 grey 80-column)
// and the active display page.
int bios_video_mode();
int bios_active_page();
// Function 00h: set the mode and clear the screen.
void bios_set_video_mode(int mode);
// Functions 02h/03h: cursor position on a page, 0-based row and column as the BIOS has it.
void bios_set_cursor_position(int page, int row0, int col0);
void bios_get_cursor_position(int page, int& row0, int& col0);
// Function 01h: cursor shape by start and end scan line; start 0x20 (or above end) hides.
void bios_set_cursor_shape(int start_line, int end_line);
void bios_get_cursor_shape(int& start_line, int& end_line);
// Function 08h: character and attribute at the cursor of a page.
Cell bios_read_cell(int page);
// Function 09h: write character and attribute at the cursor, count times, cursor unmoved.
void bios_write_cell(int page, uint8_t ch, uint8_t attr, int count = 1);

// --- direct access to the screen memory ------------------------------------------------
// Segment B800h (colour) or B000h (mode 7); each page is 4096 bytes, cell (c, r) at
// page*4096 + (r-1)*160 + (c-1)*2: character then attribute.
uint16_t screen_segment();
uint8_t screen_peek(uint32_t offset);
void screen_poke(uint32_t offset, uint8_t value);

// Cells of a page by 1-based column and row; out-of-range positions read a blank.
Cell cell_at(int col, int row, int page = 0);
void cell_put(int col, int row, Cell c, int page = 0);

// --- for front ends ------------------------------------------------------------------
// The page the front end shows, and a counter that changes whenever anything shown
// (cells, cursor, mode) changed, so an idle front end need not redraw.
const Cell* visible_page();
uint64_t screen_generation();
void screen_touch();  // bump the generation after an out-of-band change
struct CursorState {
  int col = 1, row = 1;  // 1-based, on the visible page
  int start_line = 6, end_line = 7;
  bool visible() const { return start_line <= end_line && start_line < 0x20; }
};
CursorState cursor_state();

// Start-up state: mode from the KOVAL_VIDEO setting, page 0, blank screen.
void screen_init();

}  // namespace pc
