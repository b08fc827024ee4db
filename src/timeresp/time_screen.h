#pragma once
#include <cstdint>
#include <string_view>

#include "numeric/complex.h"
#include "system/system_record.h"

// Main-menu entry 2: the response x of the current system to an input signal (the unit
// step unless the user defines another), shown as partial fractions, as a formula, as a
// table, as a plot, and turned into a discrete system on request.

// The input U as poles, zeros and gain factors, merged into work_system so that it
// holds X = G·U.
struct InputSignal {
  RootList poles{};
  RootList zeros{};
  uint8_t pole_count = 0;
  uint8_t zero_count = 0;
  double rl_factor = 1.0;
  double bode_factor = 1.0;
};
extern InputSignal input_signal;

extern bool input_applied;   // input_signal has been merged into work_system
extern bool improper;        // X is not strictly proper (the screen cannot analyse it)
extern double time_range;    // seconds: the last range asked for the table or the plot
extern uint8_t last_display;  // 2..5: the display shown last
extern uint8_t table_row;     // next row of the table's query column
// Poles of current_system when the screen was entered (places the quick editor).
extern uint8_t entry_pole_count;

// The point the read-out cursors stand on, shared by the table and the plot.
extern double cursor_time;
extern double cursor_value;
extern int16_t cursor_sample;

// The screen; returns to the main loop through its flags.
void time_screen();
// Start of the run: the program-wide plot options and the stored curve.
void time_screen_init();

// --- shared by the screen's entries ---------------------------------------------------

// The expansion must be made again (the system or the input changed).
void expansion_invalidate();
bool response_expansion_valid();
// The time range asked at (1, 10) with a field of the given format; false when the
// user cancelled it. Only a range above zero is taken.
bool time_range_read(int width, int decimals);
// work_system := current_system, with the input merged again when one is applied.
void input_reapply();
// The properness test of the response transform: the message and the choice to leave
// when it fails. True when the transform can be analysed.
bool properness_check();
// Where the quick editor opens over the text displays.
void quick_edit_place_for_text();
// After a quick edit that replaced the current system: the input applied to the new
// one and the expansion to be made again (the hook of the kit's result waits).
void time_system_changed();
