#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "graphics/plot_windows.h"

// The screen pixels under a plot window, kept so that pop-ups, cursors and read-out
// panels can be taken away again without redrawing the plot. One slot per window.

struct RegionSlot {
  PlotWindow window;  // the window as it was when stored
  uint16_t size = 0;  // bytes of the image
  std::vector<uint8_t> image;  // empty: the slot holds nothing
  bool empty() const { return image.empty(); }
};
extern std::array<RegionSlot, kWindowCount + 1> region_slots;

// Rows above a window with a drawn header that its stored rectangle includes, whatever
// the display's header height.
constexpr int kRegionHeaderAllowance = 10;

// Bytes that the stored images may take together: the free memory of the program.
extern size_t region_memory_limit;
size_t region_memory_in_use();

uint16_t region_size(int k);
void region_store(int k);
void region_restore(int k, int column_shift, int row_shift);
void region_free(int k);
void regions_free_all();
