/*
 * Turns a curses button mask into a report, then the report into driver events. The translator
 * subtracts the layout's origin, scales terminal cells to driver coordinates and attaches the held
 * buttons. That button state carries over between calls, so reports must be translated in the
 * order they arrived.
 */
#include "platform/frontend/terminal/terminal_mouse.h"

#include <curses.h>

#include <algorithm>

#include "platform/cell.h"
#include "platform/mouse.h"

namespace pc::term {

MouseReport mouse_report(int line, int col, uint32_t bstate) {
  MouseReport r;
  r.line = line;
  r.col = col;
  r.left_pressed = bstate & BUTTON1_PRESSED;
  r.left_released = bstate & BUTTON1_RELEASED;
  r.right_pressed = bstate & BUTTON3_PRESSED;
  r.right_released = bstate & BUTTON3_RELEASED;
  r.middle_pressed = bstate & BUTTON2_PRESSED;
  r.middle_released = bstate & BUTTON2_RELEASED;
  // Double and triple clicks count as one click each.
  constexpr uint32_t left_clicks = BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED;
  constexpr uint32_t right_clicks = BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED;
  r.left_clicked = bstate & left_clicks;
  r.right_clicked = bstate & right_clicks;
  r.moved = bstate & REPORT_MOUSE_POSITION;
  return r;
}

std::vector<DriverEvent> MouseTranslator::translate(const MouseReport& r, const Layout& layout,
                                                    DriverCell cell) {
  std::vector<DriverEvent> out;
  if (!layout.fits) return out;
  const int col = r.col - layout.left, row = r.line - layout.top;
  const int columns = std::max(1, layout.columns), rows = std::max(1, layout.rows);
  const bool inside = col >= 0 && col < columns && row >= 0 && row < rows;
  const bool presses = r.left_pressed || r.right_pressed || r.middle_pressed || r.left_clicked ||
                       r.right_clicked;
  if (!inside && presses) return out;
  // A picture of more cells than the PC screen's splits each PC cell among them.
  const int x = std::clamp(col, 0, columns - 1) * cell.width * kScreenColumns / columns;
  // Multiplying first keeps fractions of a cell: with height 8 and 50 rows, row 3 gives 3 * 8 * 25
  // / 50 = 12.
  const int y = std::clamp(row, 0, rows - 1) * cell.height * kScreenRows / rows;
  auto post = [&] { out.push_back({x, y, buttons_}); };

  if (r.left_clicked || r.right_clicked) {
    // A click reported in one piece: press, then release, at the same place.
    const int b = r.left_clicked ? mouse::kLeftButton : mouse::kRightButton;
    // Only this button's bit changes, so another button held meanwhile stays set in both events.
    // Left wins if both were clicked.
    buttons_ |= b;
    post();
    buttons_ &= ~b;
    post();
    return out;
  }
  if (r.left_pressed) buttons_ |= mouse::kLeftButton;
  if (r.right_pressed) buttons_ |= mouse::kRightButton;
  if (r.middle_pressed) buttons_ |= mouse::kMiddleButton;
  // Releases come after presses, so a report holding both for one button leaves it up.
  if (r.left_released) buttons_ &= ~mouse::kLeftButton;
  if (r.right_released) buttons_ &= ~mouse::kRightButton;
  if (r.middle_released) buttons_ &= ~mouse::kMiddleButton;
  // Posted even when no button changed, which is how movement and dragging get through.
  post();
  return out;
}

}  // namespace pc::term
