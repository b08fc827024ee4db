/*
 * Runs two key loops over a finished plot: a free cross-hair moved by arrow keys or mouse, and a
 * cursor that follows a curve through the plot's own step and locate. Both keep the picture under
 * the cross-hair in one region slot, so the old cross-hair must be erased before the next is
 * drawn, or it would become part of the stored background. Positions are pixels within the
 * selected window, and cursor_point carries the same place in world units. The key that ended a
 * loop is left in last_key and last_char for the caller.
 */
#include "kit/plot_cursors.h"

#include <algorithm>
#include <cstdint>

#include "graphics/axes.h"
#include "graphics/display.h"
#include "graphics/gtext.h"
#include "graphics/hard_copy.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "graphics/regions.h"
#include "platform/frontend.h"
#include "platform/graphics_console.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "tui/main_state.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"

WorldPoint cursor_point;
bool point_selected = false;
double cursor_step = 0;
uint8_t print_mode = 4;

namespace {

// The cross-hair: half-width of its lines, and how far its stored background reaches
// around the centre.
constexpr int kCrosshairSize = 10;
constexpr int kAreaReachBefore = 11, kAreaReachAfter = 16, kAreaReachRows = 11;
// The cross-hair counts as resting after this many looks this far apart without a key.
constexpr int kRestLooks = 26, kRestLookMs = 5;
// The start point: this many horizontal and vertical steps in from the lower right.
constexpr int kStartStepsX = 16, kStartStepsY = 8;
// The cross-hair waits this long before it is first drawn.
constexpr int kStartDelayMs = 100;
// Read-out panel: 26 text columns and 3 text rows.
constexpr int kPanelColumns = 26, kPanelRows = 3;

bool nav_key(uint8_t key) {
  return key == kScanAltX || key == pc::scan::F4 || key == pc::scan::F8 ||
         key == pc::scan::F9 || key == pc::scan::F10 || key == pc::scan::ShiftF9;
}

bool arrow_key(uint8_t key) {
  return key == pc::scan::Up || key == pc::scan::Down || key == pc::scan::Left ||
         key == pc::scan::Right;
}

int16_t clamp16(int v) {
  // Pixel points have 16 bits; a value beyond them stops at the limit instead of wrapping, so
  // 40000 becomes 32767.
  return static_cast<int16_t>(std::clamp(v, static_cast<int>(INT16_MIN), static_cast<int>(INT16_MAX)));
}

// Waits up to ms, returning early once a key has come.
void pause_for_key(int ms) {
  // The time left is worked out anew for each pass, so a wait that returns early does not shorten
  // the pause; only a queued key does.
  const uint64_t until = pc::now_ms() + static_cast<uint64_t>(ms);
  for (uint64_t now = pc::now_ms(); now < until; now = pc::now_ms()) {
    pc::pump_wait(static_cast<int64_t>(until - now));
    if (!pc::key_queue_empty()) return;
  }
}

// Whether the keyboard is at rest: one look when it was at rest already, otherwise up
// to 26 looks 5 ms apart, which a waiting key cuts short.
bool keys_rested(bool rested) {
  if (rested) return !pc::bios_key_waiting();
  for (int i = 0; i < kRestLooks; ++i) {
    if (pc::bios_key_waiting()) return false;
    pause_for_key(kRestLookMs);
  }
  return true;
}

struct MouseReading {
  bool left = false, right = false, middle = false;
  int x = 0, y = 0;
};

MouseReading mouse_read() {
  MouseReading m;
  ms_state(m.left, m.right, m.middle, m.x, m.y);
  return m;
}

// Polls until the mouse moved, a key is waiting or the left button is down.
MouseReading wait_for_mouse_or_key() {
  for (;;) {
    const MouseReading m = mouse_read();
    if (ms_moved || m.left || pc::bios_key_waiting()) {
      // Cleared as the movement is reported, so that one movement does not end the next wait as
      // well.
      ms_moved = false;
      return m;
    }
    pc::pump_wait(kRestLookMs);
  }
}

int text_row_pitch() {
  static constexpr int kPitch[5] = {8, 8, 14, 16, 19};
  // A class above 4 uses entry 0, which keeps the index inside the table.
  return kPitch[text_cell_class <= 4 ? text_cell_class : 0];
}

void move_by_key(PixelPoint& p) {
  // Any key but an arrow leaves the point where it is, so the loop can call this on every pass
  // that does not follow the mouse.
  const int h = crosshair_step_x(), v = crosshair_step_y();
  switch (last_key) {
    case pc::scan::Up: p.y = clamp16(p.y - v); break;
    case pc::scan::Down: p.y = clamp16(p.y + v); break;
    case pc::scan::Left: p.x = clamp16(p.x - h); break;
    case pc::scan::Right: p.x = clamp16(p.x + h); break;
    default: break;
  }
}

}  // namespace

int crosshair_step_x() { return cell_width_class == 2 ? 7 : 6; }

int crosshair_step_y() {
  static constexpr int kStep[5] = {2, 2, 3, 4, 5};
  return kStep[text_cell_class <= 4 ? text_cell_class : 0];
}

void FreeCrosshair::open() { readout_area_store(kReadoutSlot, 50, 20); }

void CurveCursor::finish() {
  // The strip has to go back before the slots are freed, since its image is in one of them. It was
  // saved only in key-line mode, hence the same test here.
  if (key_line_mode) key_strip_restore(-kKeyStripSlot, 0, 0);
  regions_free_all();
}

void curve_panel_open(int column, int row) {
  if (key_line_mode) {
    // Saved before the row is cleared, because finish() later puts this copy back as the plot's
    // key line.
    key_strip_save(kKeyStripSlot);
    key_row_clear();
    gkey_line_plusminus();
  }
  readout_area_store(kReadoutSlot, column, row);
}

void crosshair_area_store(int x, int y) {
  const int L = current_window.left, R = current_window.right;
  const int T = current_window.top, B = current_window.bottom;
  // Window columns are eight pixels wide, so the reach is rounded to whole columns. For x = 20 the
  // area runs from L + 1 to L + 4, pixels 8 to 39 of the window, which covers arms reaching from
  // 10 to 30.
  int left = x >= kAreaReachBefore ? L + (x - kAreaReachBefore) / 8 : L;
  int right = L + (x + kAreaReachAfter) / 8;
  int top = y >= kAreaReachRows ? T + y - kAreaReachRows : T;
  int bottom = T + y + kAreaReachRows;
  // A point outside the window still gives a valid rectangle: both edges end on the same border,
  // leaving an area one column or one pixel row thick.
  left = std::min(left, R);
  right = std::clamp(right, L, R);
  top = std::min(top, B);
  bottom = std::clamp(bottom, T, B);
  window_reset(kCrosshairSlot, left, top, right, bottom);
  region_store(kCrosshairSlot);
  plot_color_set(15);
}

void crosshair_draw(PixelPoint p) {
  // The background must be stored before the marker is drawn. Afterwards the drawing colour is
  // that of the first curve, whatever it was before.
  crosshair_area_store(p.x, p.y);
  plot_color_set(15);
  marker_draw(1, kCrosshairSize, p.x, p.y);
  plot_color_set(curve_colors[0]);
}

void crosshair_draw_at_mouse(int mx, int my, PixelPoint& p) {
  // The window's left edge counts in 8-pixel columns. With left = 10, a mouse at 100 gives 100 -
  // 80 = 20, and one at 50, left of the window, gives 0.
  const int left_px = 8 * current_window.left, top_px = current_window.top;
  p.x = clamp16(mx < left_px ? 0 : mx - left_px);
  p.y = clamp16(my < top_px ? 0 : my - top_px);
  crosshair_draw(p);
}

void crosshair_erase() { region_restore(-kCrosshairSlot, 0, 0); }

void key_strip_save(int k) {
  // Each top is one pixel above text row 25: 24 rows of 8 pixels make 192, so 191; 24 rows of 14
  // make 336, so 335.
  static constexpr int kStripTop[5] = {0, 191, 335, 383, 455};
  const int top = kStripTop[text_cell_class <= 4 ? text_cell_class : 0];
  window_reset(k, 0, top, graphics_max_column, graphics_max_y);
  region_store(k);
  click_zones_save(k);
}

void key_strip_restore(int k, int column_shift, int row_shift) {
  region_restore(k, column_shift, row_shift);
  click_zones_clear();
  click_zones_restore(k < 0 ? -k : k);
  // A positive slot stays in use, so its click zones are stored again for a later restore. A
  // negative one names the same slot but is not refilled.
  if (k > 0) click_zones_save(k);
}

void readout_area_store(int k, int column, int row) {
  int left, right;
  if (cell_width_class == 2) {
    left = (column - 1) / 8 * 9;
    right = (column + kPanelColumns) / 8 * 9;
  } else {
    // Text columns count from 1, window columns from 0: a panel at column 50 covers 49 to 75,
    // which is 26 columns. Likewise row 20 with 16-pixel rows starts at 19 * 16 = 304.
    left = column - 1;
    right = column + kPanelColumns - 1;
  }
  right = std::min(right, graphics_max_column);
  const int pitch = text_row_pitch();
  window_reset(k, left, (row - 1) * pitch, right, (row + kPanelRows - 1) * pitch);
  region_store(k);
}

void world_to_pixel(WorldPoint w, PixelPoint& p) {
  // A curve may run far outside the plot; the limit keeps such a point on its own side of the
  // window instead of wrapping round to the other.
  p.x = clamp16(screen_x(w.x));
  p.y = clamp16(screen_y(w.y));
}

void pixel_to_world(PixelPoint p, WorldPoint& w) {
  w.x = world_x(p.x);
  w.y = world_y(p.y);
}

void key_row_clear() {
  gtext_goto(1, 25);
  gtext_clear_eol();
}

void plot_hard_copy() {
  gtext_goto(79, 25);
  // Clearing starts at column 79, so the text to the left of it is still there for the print.
  if (!key_line_mode) gtext_clear_eol();
  hard_copy(plot_option_5, false, print_mode);
}

void crosshair_run(FreeCrosshair& cursor) {
  ms_handler_mode(true);
  point_selected = false;
  bool keys_at_rest = true, mouse_at_rest = true, tracking = false;
  if (key_line_mode) {
    key_strip_save(kKeyStripSlot);
    key_row_clear();
    gkey_line_cursor();
  }
  cursor.open();
  gtext_color_set(curve_colors[0]);
  // With 6-pixel steps the start lies 16 * 6 = 96 pixels in from the right edge, and with 3-pixel
  // steps 8 * 3 = 24 up from the bottom.
  PixelPoint p{clamp16(window_width_px() - kStartStepsX * crosshair_step_x()),
               clamp16(window_height_px() - kStartStepsY * crosshair_step_y())};
  pause_for_key(kStartDelayMs);
  last_char = kNoChar;
  axes_area_select(true);

  MouseReading m = mouse_read();
  if (ms_present && m.y < pc::key_area_pixel_row) {
    crosshair_draw_at_mouse(m.x, m.y, p);
  } else {
    crosshair_draw(p);
  }

  for (;;) {
    if (tracking) {
      crosshair_erase();
      crosshair_draw_at_mouse(m.x, m.y, p);
      mouse_at_rest = ms_event_wait(mouse_at_rest);
    } else {
      move_by_key(p);
      crosshair_erase();
      crosshair_draw(p);
      // After a key that counts, the flag is false and this waits up to 130 ms. An arrow key
      // arriving in that time skips the read-out, so a fast run of keys moves the cross-hair
      // without calling update() at each stop.
      keys_at_rest = keys_rested(keys_at_rest);
    }
    pixel_to_world(p, cursor_point);
    if ((keys_at_rest || mouse_at_rest) && last_char != 'P') {
      cursor.update();
      last_key = 0;
    }

    m = wait_for_mouse_or_key();
    // A waiting key goes before the mouse. A mouse down in the key area is not followed either:
    // the pointer is shown there and screen_key_wait takes over.
    tracking = !pc::bios_key_waiting() && m.y <= pc::key_area_pixel_row;
    if (tracking) {
      last_key = 0;
      if (!m.left) continue;
      // A left click on the plot is handled as Enter from here on, so it takes the point.
      last_char = kKeyEnter;
    } else {
      ms_show();
      gtext_goto(79, 25);
      screen_key_wait(true, 0);
      ms_hide();
      const bool counts = nav_key(last_key) || arrow_key(last_key) || last_char == kKeyEnter ||
                          last_char == kKeyEsc || last_char == 'P';
      // Other keys change nothing; the next pass redraws the cross-hair in the same place.
      if (!counts) continue;
    }

    keys_at_rest = mouse_at_rest = false;
    if (last_char == kKeyEnter) point_selected = true;
    if (last_char == 'P') plot_hard_copy();
    if (nav_key(last_key) || last_char == kKeyEnter || last_char == kKeyEsc) break;
  }

  axes_area_restore();
  // Taking a point removes the panel and the cross-hair but leaves the key strip stored. F4 also
  // brings the key line back and frees all slots. Esc and the other navigation keys leave the
  // screen as it is for the plot to deal with.
  if (point_selected) {
    region_restore(-kReadoutSlot, 0, 0);
    crosshair_erase();
  }
  if (last_key == pc::scan::F4) {
    if (key_line_mode) key_strip_restore(-kKeyStripSlot, 0, 0);
    region_restore(-kReadoutSlot, 0, 0);
    crosshair_erase();
    regions_free_all();
  }
  ms_handler_mode(false);
}

void curve_cursor_run(CurveCursor& cursor) {
  axes_area_select(true);
  PixelPoint p;
  // cursor_point must already hold a point of the curve, and the panel background must be stored,
  // before this loop starts.
  world_to_pixel(cursor_point, p);
  crosshair_draw(p);
  for (;;) {
    if (last_char != 'P') cursor.show();
    do {
      ms_show();
      gtext_goto(79, 25);
      screen_key_wait(true, 0);
    } while (!nav_key(last_key) && last_char != kKeyEsc && last_char != '+' && last_char != '-' &&
             last_char != 'P' && !cursor.ends_on(last_char));
    ms_hide();
    if (last_char == 'P') plot_hard_copy();
    // Called for each key that ends the wait, including P, Esc and the navigation keys, so an
    // implementation must ignore whatever is not + or -.
    cursor.step();
    crosshair_erase();
    cursor.locate(cursor_point);
    world_to_pixel(cursor_point, p);
    crosshair_draw(p);
    if (nav_key(last_key) || last_char == kKeyEsc || cursor.ends_on(last_char)) break;
  }
  axes_area_restore();
  if (last_key == kScanAltX || last_key == pc::scan::F4 ||
      last_key == pc::scan::F10 || last_char == kKeyEsc)
    point_selected = false;
  region_restore(-kReadoutSlot, 0, 0);
  crosshair_erase();
  // Tested before Esc is turned into F4 below. In the other order Esc would also run finish() and
  // lose the stored backgrounds, although the cross-hair is about to start again.
  if (last_key == pc::scan::F4) cursor.finish();
  if (last_char == kKeyEsc) {
    // Read by the plot as: back to the free cross-hair, without a key.
    last_char = 1;
    last_key = pc::scan::F4;
  }
}
