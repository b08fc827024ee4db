#pragma once
#include <cstdint>
#include <vector>

#include "graphics/print_image.h"

// The DeskJet hard copy: PCL raster graphics. Upright, a raster row a screen row (8-pixel
// cells send each twice) at 100 dpi; rotated, a raster row a screen column at 75 dpi,
// read from the bottom of the screen upward. Positions are in decipoints.
std::vector<uint8_t> pcl_stream(const PrintImage& image, const PrintJob& job);

// Where the picture sits and how it is rastered, by display class.
struct PclLayout {
  int left = 0;         // decipoints
  int top = -1;         // decipoints; -1: the vertical position is left where it is
  int row_bytes = 0;    // bytes of one raster row
  int resolution = 0;   // dpi
  int row_repeat = 1;   // upright: times each screen row is sent
  int rows_per_byte = 8;  // rotated: screen rows one byte covers
};
PclLayout pcl_layout(const PrintImage& image, bool rotated);
