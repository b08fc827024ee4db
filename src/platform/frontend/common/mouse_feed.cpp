/*
 * Queues pointer events and posts them in order, splitting a quick click over two deliveries.
 */
#include "platform/frontend/common/mouse_feed.h"

#include "platform/mouse.h"

namespace pc {

void MouseFeed::push(int x, int y, int buttons) { queue_.push_back({x, y, buttons}); }

bool MouseFeed::deliver() {
  int pressed_now = 0;
  bool posted = false;
  while (!queue_.empty()) {
    const Event e = queue_.front();
    const int released = posted_buttons_ & ~e.buttons;
    // The held release stays queued; the next call starts with pressed_now at 0, so it passes
    // then.
    if (released & pressed_now) break;
    pressed_now |= e.buttons & ~posted_buttons_;
    posted_buttons_ = e.buttons;
    queue_.pop_front();
    mouse::post_event(e.x, e.y, e.buttons);
    posted = true;
  }
  return posted;
}

}  // namespace pc
