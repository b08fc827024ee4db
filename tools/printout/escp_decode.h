#pragma once
#include <cstdint>
#include <vector>

#include "paper.h"

// What a 9-pin dot-matrix printer of 8-inch line width makes of an ESC/P stream: bit-image
// columns of 8 dots 1/72 inch apart at the density of their command, line spacing and
// feeds, form feeds between pages. A bit image that reaches past the right margin goes on
// at the start of the next line, as the printer prints a full line buffer and feeds.
// Text is counted, not drawn.
PaperOutput escp_decode(const std::vector<uint8_t>& stream);

// Dots per inch across for a bit-image mode of ESC "*" (0 for none).
int escp_density(int mode);
