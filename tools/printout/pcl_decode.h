#pragma once
#include <cstdint>
#include <vector>

#include "paper.h"

// What a DeskJet makes of a PCL stream: cursor positions in decipoints, dots and
// columns or rows, raster graphics at 75 to 600 dpi (unpacked rows, run-length or TIFF
// packed), raster rows from the cursor or the left edge, line feeds and page ejects.
// Text is counted, not drawn; commands that do not move the cursor or draw are passed
// over, with the data they carry.
PaperOutput pcl_decode(const std::vector<uint8_t>& stream);
