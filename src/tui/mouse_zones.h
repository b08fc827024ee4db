#pragma once
#include <array>
#include <cstdint>

#include "platform/fixed_text.h"

// The mouse as the screens see it: event variables written by the driver's handler,
// click zones that stand for keys, and the grid click tables of the quick editor.

extern bool ms_present;
extern uint16_t ms_button_count;
// Written by the driver's handler, which the platform calls while a wait pumps input.
extern bool ms_event;  // a press not consumed yet
extern bool ms_left, ms_right, ms_moved;
extern uint16_t ms_col, ms_row;  // text cell of the last event, from 1
extern bool ms_in_key_area;

// Driver calls; each does nothing without a driver unless said otherwise.
void ms_reset();       // runs even without a driver: sets ms_present, ms_button_count
void ms_soft_reset();  // same results
void ms_show();
void ms_hide();
void ms_state(bool& left, bool& right, bool& middle, int& x, int& y);
void ms_move_to(int x, int y);
void ms_graphics_cursor();  // the shape of the table, hot spot (1, 14)
void ms_handler_mode(bool movement);  // movement handler (mask 11) or click handler (10)
void ms_speed_threshold(int threshold);
void ms_sensitivity(int horizontal, int vertical, int threshold);
FixedText<6> ms_version_text();  // "None" without a driver
bool ms_buttons_up();
void ms_graphics_settings();  // after entering graphics (uses the graphics kind)
void ms_text_settings();
void ms_init();

// A zone's key: the ASCII code then the scan code (ASCII 0 for an extended key).
struct ZoneKey {
  uint8_t ascii = 0, scan = 0;
};
void click_zone_set(int slot, int column, int row, int width, ZoneKey key);
void click_zones_clear();
bool click_zone_hit(ZoneKey& key);  // lowest slot containing the last left click
void click_zones_save(int set);     // sets 5..8
void click_zones_restore(int set);  // give the slots the set's records back
void click_zones_discard_all();

// The ten current zones as plain values, for a layer (the help pager) that puts its own
// zones in their place and gives the screen its zones back afterwards.
struct ClickZoneCopy {
  bool used = false;
  int column = 0, row = 0, width = 0;
  ZoneKey key;
};
using ClickZoneSet = std::array<ClickZoneCopy, 11>;  // slots 1..10
ClickZoneSet click_zones_take();  // the slots are left empty
void click_zones_put(const ClickZoneSet& zones);

void wait_enter();
void ok_button(int col, int row);
bool ms_event_wait(bool skip);  // up to 26 x 5 ms for an event; true when it timed out

// Grid click tables of the quick editor.
struct GridExtraCell {
  bool active = false;
  int column = 0, row = 0, width = 0;
};
extern bool grid_enabled;
extern int grid_rows[10];
extern int grid_row_count;
extern int grid_columns[10];
extern int grid_column_count;
extern int grid_cell_width;
extern GridExtraCell grid_extra[2];
void grid_click(int& column, int& row, bool& hit);
// Where the screen key wait put the cell of the last grid click (hit false: none).
extern int grid_hit_column, grid_hit_row;
extern bool grid_hit;
