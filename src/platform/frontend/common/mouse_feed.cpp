#include "platform/frontend/common/mouse_feed.h"

#include "platform/mouse.h"

namespace pc {

void MouseFeed::push(int x, int y, int buttons) { queue_.push_back({x, y, buttons}); }

bool MouseFeed::may_release(uint64_t now_ms) const {
  return mouse::button_looks() != looks_at_press_ || now_ms >= pressed_at_ + kHoldMs;
}

bool MouseFeed::deliver(uint64_t now_ms) {
  bool posted = false;
  while (!queue_.empty()) {
    const Event e = queue_.front();
    const int released = posted_buttons_ & ~e.buttons;
    if (released & fresh_) {
      if (!may_release(now_ms)) break;
      fresh_ = 0;
    }
    if (const int pressed = e.buttons & ~posted_buttons_) {
      fresh_ |= pressed;
      looks_at_press_ = mouse::button_looks();
      pressed_at_ = now_ms;
    }
    posted_buttons_ = e.buttons;
    queue_.pop_front();
    mouse::post_event(e.x, e.y, e.buttons);
    posted = true;
  }
  return posted;
}

int64_t MouseFeed::until_release(uint64_t now_ms) const {
  if (queue_.empty()) return -1;
  if (may_release(now_ms)) return 0;
  return static_cast<int64_t>(pressed_at_ + kHoldMs - now_ms);
}

}  // namespace pc
