#pragma once
#include <cstdint>

#include "platform/cell.h"

// The cells of the text screen as the screens address them: column and row from 1, at
// screen_page_offset in the screen memory (two bytes a cell, character then attribute).
// Positions off the 80x25 screen read as a blank in attribute 7 and are not written.
pc::Cell screen_cell_read(int col, int row);
void screen_cell_write(int col, int row, pc::Cell cell);
void screen_attr_write(int col, int row, uint8_t attr);  // the character stays

// The cell that follows (col, row) in screen memory: the next column, or the first
// column of the next row. Runs of cells on the screen continue that way.
void screen_cell_step(int& col, int& row);
