#pragma once
#include <string_view>

// A cleared text screen with a title at (col, row) in the bright colour, the normal
// colour after it.
void screen_title_write(int col, int row, std::string_view title);
