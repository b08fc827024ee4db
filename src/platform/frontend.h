#pragma once
#include <cstdint>
#include <memory>

namespace pc {

// A front end shows the virtual PC's screen and feeds its keyboard and mouse. The
// program never sees which one runs; everything that waits calls pump().
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Deliver pending input (key_push, mouse_post_event), show the screen if it changed,
  // and wait at most wait_ms for something to happen (0: just look; negative: until
  // input arrives). Returns after input was delivered or the wait ran out.
  virtual void pump(int64_t wait_ms) = 0;
  virtual uint64_t now_ms() = 0;
  // Whether this front end can deliver mouse events.
  virtual bool has_mouse() const { return false; }
  // Restore the host terminal or window before the process ends. Must be safe to call
  // more than once and from a signal-driven exit path.
  virtual void shutdown() {}
};

void set_front_end(std::unique_ptr<FrontEnd> fe);
FrontEnd& front_end();  // a do-nothing front end until one is installed
bool front_end_installed();

// Pump helpers used by every wait in the platform.
void pump_once();                 // look for input without waiting
void pump_wait(int64_t wait_ms);  // wait up to wait_ms (negative: for input)

}  // namespace pc
