#pragma once
#include <string>
#include <vector>

#include "platform/cell.h"

namespace pc {

// What a person would read on the screen as 25 rows of 80 cells: the visible text page
// in text mode, the graphics text console's layer in graphics mode (cells without text
// read as blanks with attribute 0).
std::vector<Cell> shown_cells();
// Row r (1-based) as UTF-8, 80 characters.
std::string shown_row_utf8(const std::vector<Cell>& cells, int row);

}  // namespace pc
