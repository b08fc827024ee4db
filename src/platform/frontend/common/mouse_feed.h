#pragma once
#include <deque>

namespace pc {

// Mouse events from the host on their way to the driver. A program that looks at the
// buttons between waits (a cross-hair that follows the pointer until a button is
// down) never sees a quick click whose press and release arrive in the same pump: a
// release of a button pressed in this delivery is held back, with everything after
// it, for the next one.
class MouseFeed {
 public:
  // An absolute position in the driver's coordinates and the buttons down after it.
  void push(int x, int y, int buttons);
  // Posts what may go to the driver now; true when anything was posted.
  bool deliver();
  bool pending() const { return !queue_.empty(); }

 private:
  struct Event {
    int x, y, buttons;
  };
  std::deque<Event> queue_;
  int posted_buttons_ = 0;  // as the driver has them
};

}  // namespace pc
