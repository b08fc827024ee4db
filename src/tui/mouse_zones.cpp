/*
 * Turns mouse driver events into text cells, keys and grid cells. The driver's handler writes the
 * ms_ variables while a wait runs; screens then test the last click against the zones or the grid
 * tables, and clear ms_event themselves once they have used it. Zones live in ten slots, which can
 * be saved to numbered sets or lifted out as plain values while another layer uses the slots.
 * Start with ms_init: it finds out whether a driver is there, and the driver calls made through
 * this code depend on that answer.
 */
#include "tui/mouse_zones.h"

#include <array>
#include <memory>

#include "platform/console.h"
#include "platform/framebuffer.h"
#include "platform/graphics_console.h"
#include "platform/mouse.h"

bool ms_present = false;
uint16_t ms_button_count = 0;
bool ms_event = false;
bool ms_left = false, ms_right = false, ms_moved = false;
uint16_t ms_col = 1, ms_row = 1;
bool ms_in_key_area = true;

bool grid_enabled = false;
int grid_rows[10] = {};
int grid_row_count = 0;
int grid_columns[10] = {};
int grid_column_count = 0;
int grid_cell_width = 0;
GridExtraCell grid_extra[2] = {};
int grid_hit_column = 0, grid_hit_row = 0;
bool grid_hit = false;

namespace {

// Event masks of the two handlers: button presses, or presses and movement.
constexpr int kClickMask = 10, kMovementMask = 11;

// The graphics cursor: screen mask rows then cursor mask rows, hot spot (1, 14).
constexpr const char* kCursorShape[32] = {
    "1111111001110011", "1111111000100111", "1111110010001110", "1111110111001100",
    "1111100111100001", "1111101111110011", "1111001111111001", "1111011111111100",
    "1110011111111000", "1110111111100011", "1100111110001111", "1101111000111111",
    "1001100011111111", "1010001111111111", "0000111111111111", "0011111111111111",
    "0000000110001100", "0000000111011000", "0000001101110001", "0000001000110011",
    "0000011000011110", "0000010000001100", "0000110000000110", "0000100000000011",
    "0001100000000111", "0001000000011100", "0011000001110000", "0010000111000000",
    "0110011100000000", "0101110000000000", "1111000000000000", "1100000000000000",
};
uint16_t g_cursor_masks[32];

struct Zone {
  int column, row, width;
  ZoneKey key;
};
using ZoneRef = std::shared_ptr<Zone>;
// An empty pointer means a free slot. Slots and saved sets must not share a record, since
// click_zone_set overwrites records in place.
std::array<ZoneRef, 11> g_zones;  // slots 1..10
struct SavedSet {
  bool marked = false;
  std::array<ZoneRef, 11> zones;
};
std::array<SavedSet, 9> g_sets;  // sets 5..8

// The graphics kind (1..4) from the text console's row pitch of 8, 14, 16 or 19 pixels.
int graphics_kind() {
  switch (pc::framebuffer().cell_height) {
    case 14: return 2;
    case 16: return 3;
    case 19: return 4;
    default: return 1;
  }
}

void pixel_to_cell(int x, int y) {
  const pc::Framebuffer& fb = pc::framebuffer();
  if (fb.active) {
    // The graphics console divides by its own cell size, with 8 as the fallback for a size not
    // set: at a height of 16, y = 200 falls in row 200 / 16 + 1 = 13.
    ms_row = static_cast<uint16_t>(y / (fb.cell_height > 0 ? fb.cell_height : 8) + 1);
    ms_col = static_cast<uint16_t>(x / (fb.cell_width > 0 ? fb.cell_width : 8) + 1);
  } else {
    // In text mode the driver counts 8 units for each cell both ways, whatever the font, so x =
    // 152 is column 20.
    ms_col = static_cast<uint16_t>(x / 8 + 1);
    ms_row = static_cast<uint16_t>(y / 8 + 1);
  }
}

void click_handler(int /*condition*/, int buttons, int x, int y) {
  ms_left = buttons & 1;
  ms_right = buttons & 2;
  pixel_to_cell(x, y);
  // This follows the buttons held, not the condition that raised the call. In movement mode a drag
  // therefore sets it again on each call, and a move with no button held resets it.
  ms_event = ms_present && (ms_left || ms_right);
  ms_in_key_area = y >= pc::key_area_pixel_row;
}

void movement_handler(int condition, int buttons, int x, int y) {
  ms_moved = condition & 1;
  click_handler(condition, buttons, x, y);
}

// The driver answers -1 when a mouse is ready. Without an installed driver fn is not called at
// all, and ms_present stays false, which turns the guarded calls into no-ops.
void reset_with(int (*fn)(int&)) {
  int buttons = 0;
  ms_present = pc::mouse::driver_installed() && fn(buttons) == -1;
  ms_button_count = ms_present ? static_cast<uint16_t>(buttons) : 0;
}

bool inside(const Zone& z) {
  // The width counts the first column: column 10 with width 5 covers 10 to 14.
  return ms_row == z.row && ms_col >= z.column && ms_col <= z.column + z.width - 1;
}

}  // namespace

void ms_reset() { reset_with(pc::mouse::reset); }
void ms_soft_reset() { reset_with(pc::mouse::soft_reset); }

void ms_show() {
  if (ms_present) pc::mouse::show();
}

void ms_hide() {
  if (ms_present) pc::mouse::hide();
}

void ms_state(bool& left, bool& right, bool& middle, int& x, int& y) {
  int b = 0;
  x = y = 0;
  if (ms_present) pc::mouse::state(b, x, y);
  left = b & 1;
  right = b & 2;
  middle = b & 4;
}

void ms_move_to(int x, int y) {
  if (ms_present) pc::mouse::move_to(x, y);
}

void ms_graphics_cursor() {
  if (ms_present) pc::mouse::set_graphics_cursor(1, 14, g_cursor_masks);
}

// Mask 10 is 2 + 8, the left and right presses; 11 adds bit 0 for movement, the bit
// movement_handler reads into ms_moved.
void ms_handler_mode(bool movement) {
  if (!ms_present) return;
  if (movement) pc::mouse::install_handler(kMovementMask, movement_handler);
  else pc::mouse::install_handler(kClickMask, click_handler);
}

void ms_speed_threshold(int threshold) {
  if (ms_present) pc::mouse::set_double_speed(threshold);
}

void ms_sensitivity(int horizontal, int vertical, int threshold) {
  if (ms_present) pc::mouse::set_sensitivity(horizontal, vertical, threshold);
}

FixedText<6> ms_version_text() {
  if (!ms_present) return "None";
  uint8_t major, minor;
  pc::mouse::version(major, minor);
  // Version bytes are packed decimal, one digit in each half: 0x26 becomes 2 * 10 + 6 = 26.
  auto dec = [](uint8_t bcd) { return (bcd >> 4) * 10 + (bcd & 15); };
  return std::to_string(dec(major)) + "." + std::to_string(dec(minor));
}

bool ms_buttons_up() {
  if (!ms_present) return true;
  int buttons, count, x, y;
  // Only the current button state matters here; the release count and position are dropped. The
  // early true without a driver keeps a loop that waits for release from hanging.
  pc::mouse::release_info(2, buttons, count, x, y);
  return buttons == 0;
}

void ms_graphics_settings() {
  static const int vertical[5] = {0, 50, 60, 65, 70};
  static const int centre_y[5] = {0, 100, 175, 200, 240};
  // The kind runs from 1 to 4, so index 0 of both tables is a filler. A row pitch of 16 is kind 3:
  // vertical sensitivity 65 and the pointer at (320, 200).
  const int kind = graphics_kind();
  ms_sensitivity(50, vertical[kind], 50);
  ms_move_to(320, centre_y[kind]);
}

void ms_text_settings() {
  ms_sensitivity(50, 50, 50);
  ms_move_to(600, 200);
}

void ms_init() {
  for (int i = 0; i < 32; ++i) {
    uint16_t w = 0;
    // The leftmost character ends up in bit 15. The masks must be built before ms_graphics_cursor
    // hands them to the driver.
    for (int b = 0; b < 16; ++b) w = static_cast<uint16_t>((w << 1) | (kCursorShape[i][b] == '1'));
    g_cursor_masks[i] = w;
  }
  // The reset comes before the other driver calls because it sets ms_present, which they test.
  ms_soft_reset();
  ms_move_to(320, 100);
  ms_speed_threshold(10000);
  ms_handler_mode(false);
  // Cleared after the handler is installed, so the first wait does not start with a stale press.
  ms_event = ms_moved = ms_left = ms_right = false;
  grid_enabled = false;
  ms_graphics_cursor();
  // From row 0 on, every click counts as inside the key area until a screen moves this limit.
  pc::key_area_pixel_row = 0;
  pc::key_area_text_row = 0;
  ms_in_key_area = true;
  for (auto& z : g_zones) z.reset();
  for (auto& s : g_sets) s = SavedSet{};
}

void click_zone_set(int slot, int column, int row, int width, ZoneKey key) {
  if (slot < 1 || slot > 10) return;
  if (!g_zones[slot]) g_zones[slot] = std::make_shared<Zone>();
  *g_zones[slot] = Zone{column, row, width, key};
}

void click_zones_clear() {
  for (auto& z : g_zones) z.reset();
}

bool click_zone_hit(ZoneKey& key) {
  // A miss leaves both codes 0. The press itself is not consumed: ms_event and ms_left stay as
  // they are.
  key = ZoneKey{};
  if (!ms_left) return false;
  for (int slot = 1; slot <= 10; ++slot) {
    if (g_zones[slot] && inside(*g_zones[slot])) {
      key = g_zones[slot]->key;
      return true;
    }
  }
  return false;
}

// Saving to a set again replaces its earlier contents. Without the copies made below, the next
// click_zone_set would also change the saved zones.
void click_zones_save(int set) {
  if (set < 5 || set > 8) return;
  SavedSet& s = g_sets[set];
  // The set keeps the current records; the slots go on with copies of them.
  s.zones = g_zones;
  for (auto& z : g_zones)
    if (z) z = std::make_shared<Zone>(*z);
  s.marked = true;
}

// A set that was never saved leaves the slots untouched. Otherwise all ten are replaced, and slots
// empty at saving become empty again; as copies are handed out, the same set can be restored
// repeatedly.
void click_zones_restore(int set) {
  if (set < 5 || set > 8 || !g_sets[set].marked) return;
  for (int slot = 1; slot <= 10; ++slot)
    g_zones[slot] = g_sets[set].zones[slot] ? std::make_shared<Zone>(*g_sets[set].zones[slot])
                                            : nullptr;
}

void click_zones_discard_all() {
  for (int set = 5; set <= 8; ++set) {
    if (!g_sets[set].marked) continue;
    click_zones_clear();
    g_sets[set] = SavedSet{};
  }
  click_zones_clear();
}

// Unlike the numbered sets, the result belongs to the caller, so nested layers can each hold their
// own. Free slots come back with used false, and click_zones_put leaves them empty.
ClickZoneSet click_zones_take() {
  ClickZoneSet out;
  for (int slot = 1; slot <= 10; ++slot) {
    if (!g_zones[slot]) continue;
    const Zone& z = *g_zones[slot];
    out[slot] = ClickZoneCopy{true, z.column, z.row, z.width, z.key};
  }
  click_zones_clear();
  return out;
}

void click_zones_put(const ClickZoneSet& zones) {
  click_zones_clear();
  for (int slot = 1; slot <= 10; ++slot) {
    const ClickZoneCopy& z = zones[slot];
    if (z.used) click_zone_set(slot, z.column, z.row, z.width, z.key);
  }
}

// Waits at most 130 ms and leaves the flags for the caller to clear. With skip it returns false at
// once, the same answer as for an event.
bool ms_event_wait(bool skip) {
  if (skip) return false;
  for (int i = 0; i < 26; ++i) {
    if (ms_event || ms_moved) return false;
    pc::delay(5);
  }
  return true;
}

// Use row and column only when hit is true: a click on a grid row but between its columns has
// already changed row. The regular grid is searched before the extra cells.
void grid_click(int& column, int& row, bool& hit) {
  hit = false;
  if (!grid_enabled || !ms_left) return;
  for (int i = 0; i < grid_row_count; ++i) {
    if (ms_row != grid_rows[i]) continue;
    row = grid_rows[i];
    for (int j = 0; j < grid_column_count; ++j) {
      // Both ends belong to the cell, so column 10 with cell width 8 accepts 10 to 18, one column
      // more than a click zone of that width.
      if (ms_col >= grid_columns[j] && ms_col <= grid_columns[j] + grid_cell_width) {
        column = grid_columns[j];
        hit = true;
        return;
      }
    }
  }
  for (const auto& cell : grid_extra) {
    if (cell.active && ms_row == cell.row && ms_col >= cell.column &&
        ms_col <= cell.column + cell.width) {
      row = cell.row;
      column = cell.column;
      hit = true;
      return;
    }
  }
}
