#include "graphics/regions.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/display.h"
#include "graphics/plot_error.h"
#include "platform/gfx/graphics.h"

std::array<RegionSlot, kWindowCount + 1> region_slots;
// Far more than any set of plot windows needs; a limit all the same, so that running
// out is reported as the program always did rather than ending it.
size_t region_memory_limit = 64u << 20;

namespace {

bool slot_number_valid(int k) { return k >= 1 && k <= kWindowCount; }

struct StoredRect {
  int x1, y1, x2, y2;
};

// Rows above the window that the rectangle takes in: the header allowance, cut at the
// top of the screen.
int header_rows_of(const PlotWindow& w) {
  return w.header_drawn ? std::min(kRegionHeaderAllowance, static_cast<int>(w.top)) : 0;
}

StoredRect rect_of(const PlotWindow& w) {
  return {w.left * 8, w.top - header_rows_of(w), w.right * 8 + 7, w.bottom};
}

void slot_release(RegionSlot& slot) {
  slot.image.clear();
  slot.image.shrink_to_fit();
  slot.size = 0;
}

// The image size of window k's rectangle, or nothing after reporting why not.
bool checked_size(int k, uint16_t& size) {
  const StoredRect r = rect_of(plot_windows[k]);
  // 0 when the image would not fit the 16-bit size: no block of memory that large.
  const unsigned bytes = pc::gfx::image_size(r.x1, r.y1, r.x2, r.y2);
  size = static_cast<uint16_t>(bytes);
  const size_t in_use = region_memory_in_use();
  const size_t free_block = region_memory_limit > in_use ? region_memory_limit - in_use : 0;
  if (bytes == 0 || free_block <= bytes) {
    plot_error(kProcRegionSize, kPlotNoMemory);
    return false;
  }
  return true;
}

}  // namespace

size_t region_memory_in_use() {
  size_t total = 0;
  for (const RegionSlot& s : region_slots) total += s.image.size();
  return total;
}

uint16_t region_size(int k) {
  if (!slot_number_valid(k)) {
    plot_error(kProcRegionSize, kPlotBadIndex);
    return 0;
  }
  uint16_t size = 0;
  checked_size(k, size);
  return size;
}

void region_store(int k) {
  if (!slot_number_valid(k)) return plot_error(kProcRegionStore, kPlotBadIndex);
  RegionSlot& slot = region_slots[k];
  if (!slot.empty()) slot_release(slot);
  slot.window = plot_windows[k];
  uint16_t size = 0;
  if (!checked_size(k, size)) return;
  slot.image.assign(size, 0);
  slot.size = size;
  const StoredRect r = rect_of(slot.window);
  screen_enter();
  pc::gfx::get_image(r.x1, r.y1, r.x2, r.y2, slot.image.data(), slot.image.size());
  screen_leave();
}

void region_restore(int k, int column_shift, int row_shift) {
  const int n = std::abs(k);
  if (!slot_number_valid(n) || region_slots[n].empty()) {
    return plot_error(kProcRegionRestore, kPlotBadIndex);
  }
  RegionSlot& slot = region_slots[n];
  PlotWindow moved = slot.window;
  const int left = moved.left + column_shift, right = moved.right + column_shift;
  const int top = moved.top + row_shift, bottom = moved.bottom + row_shift;
  auto column_ok = [](int c) { return c >= 0 && c <= graphics_max_column; };
  auto row_ok = [](int r) { return r >= 0 && r <= graphics_max_y; };
  if (!column_ok(left) || !column_ok(right) || !row_ok(top) || !row_ok(bottom)) {
    return plot_error(kProcRegionRestore, kPlotBadValue);
  }
  const int header_rows = header_rows_of(slot.window);
  moved.left = static_cast<int16_t>(left);
  moved.right = static_cast<int16_t>(right);
  moved.top = static_cast<int16_t>(top);
  moved.bottom = static_cast<int16_t>(bottom);
  screen_enter();
  pc::gfx::put_image(left * 8, top - header_rows, slot.image.data(), slot.image.size());
  screen_leave();
  plot_windows[n] = moved;
  if (k < 0) slot_release(slot);
  if (k == selected_window) window_select(k);
}

void region_free(int k) {
  if (!slot_number_valid(k)) return plot_error(kProcRegionFree, kPlotBadIndex);
  slot_release(region_slots[k]);
}

void regions_free_all() {
  for (int k = 1; k <= kWindowCount; ++k) region_free(k);
}
