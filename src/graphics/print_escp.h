#pragma once
#include <cstdint>
#include <vector>

#include "graphics/print_image.h"

// The dot-matrix hard copy: ESC/P bit-image bands. Upright, bands of screen rows from
// the top, a byte a screen column with the top row in the most significant bit (8-pixel
// cells print every pixel as two dots, so their bands are 4 rows). Rotated, bands of 8
// screen columns from the right edge, a byte a screen row with the left-most column in
// the least significant bit, each byte repeated so the page keeps the screen's shape.
std::vector<uint8_t> escp_stream(const PrintImage& image, const PrintJob& job);

// Band height in screen rows and how often a rotated byte is repeated, by cell class.
int escp_band_rows(uint8_t cell_class);
int escp_rotated_repeat(uint8_t cell_class);
