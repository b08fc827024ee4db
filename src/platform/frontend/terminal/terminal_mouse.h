#pragma once
#include <cstdint>
#include <vector>

#include "platform/frontend/terminal/terminal_layout.h"

// Mouse reports of a terminal as events of the PC mouse driver. Pure: the terminal
// library's report in, driver positions and button states out.
namespace pc::term {

// One report as the terminal library gives it: a terminal cell (0-based) and what
// happened there.
struct MouseReport {
  int line = 0, col = 0;
  bool left_pressed = false, left_released = false;
  bool right_pressed = false, right_released = false;
  bool middle_pressed = false, middle_released = false;
  bool left_clicked = false, right_clicked = false;  // press and release in one report
  bool moved = false;
};

// The report of the terminal library's button-state mask (an ncurses mmask_t).
MouseReport mouse_report(int line, int col, uint32_t bstate);

// A position in the driver's coordinates with the buttons down there.
struct DriverEvent {
  int x = 0, y = 0, buttons = 0;
  bool operator==(const DriverEvent&) const = default;
};

// How big one PC text cell is in driver coordinates: 8x8 in text mode, the graphics
// text console's cell on the graphics screen.
struct DriverCell {
  int width = 8, height = 8;
};

// Keeps the button state between reports, since terminals report changes only.
class MouseTranslator {
 public:
  // The events a report gives. A press outside the PC screen is dropped (it would
  // otherwise hit whatever lies at the screen's edge); releases and moves outside
  // are held to the edge so no button stays down.
  std::vector<DriverEvent> translate(const MouseReport& r, const Layout& layout, DriverCell cell);
  int buttons() const { return buttons_; }

 private:
  int buttons_ = 0;
};

}  // namespace pc::term
