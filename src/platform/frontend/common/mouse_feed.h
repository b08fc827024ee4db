#pragma once
#include <cstdint>
#include <deque>

namespace pc {

// Mouse events from the host on their way to the driver. A program that looks at the
// buttons between waits (a cross-hair that follows the pointer until a button is
// down) never sees a quick click whose press and release arrive together: the release
// of a button just pressed is held back, with everything after it, until the program
// has looked at the buttons once or kHoldMs have passed.
class MouseFeed {
 public:
  static constexpr uint64_t kHoldMs = 50;

  // An absolute position in the driver's coordinates and the buttons down after it.
  void push(int x, int y, int buttons);
  // Posts what may go to the driver at now_ms; true when anything was posted.
  bool deliver(uint64_t now_ms);
  bool pending() const { return !queue_.empty(); }
  // Milliseconds from now_ms until a held release may go (-1: nothing is held), the
  // longest a wait may sleep.
  int64_t until_release(uint64_t now_ms) const;

 private:
  struct Event {
    int x, y, buttons;
  };
  bool may_release(uint64_t now_ms) const;

  std::deque<Event> queue_;
  int posted_buttons_ = 0;  // as the driver has them
  int fresh_ = 0;           // buttons pressed and not yet looked at
  uint64_t looks_at_press_ = 0, pressed_at_ = 0;
};

}  // namespace pc
