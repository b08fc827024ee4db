#include "platform/frontend.h"

#include "platform/process.h"
#include "platform/timer.h"

namespace pc {
namespace {

// Before a front end is installed (and in unit tests) time is virtual and every delay
// is instant; waiting for input that can never come is a fault of the caller.
class NullFrontEnd final : public FrontEnd {
 public:
  void pump(int64_t wait_ms) override {
    if (wait_ms < 0) fatal_stop("waiting for input, but no front end delivers any", 4);
    clock_ += static_cast<uint64_t>(wait_ms);
  }
  uint64_t now_ms() override { return clock_; }

 private:
  uint64_t clock_ = 0;
};

NullFrontEnd g_null;
std::unique_ptr<FrontEnd> g_front_end;

}  // namespace

void set_front_end(std::unique_ptr<FrontEnd> fe) { g_front_end = std::move(fe); }
FrontEnd& front_end() { return g_front_end ? *g_front_end : g_null; }
bool front_end_installed() { return g_front_end != nullptr; }

void pump_once() { front_end().pump(0); }
void pump_wait(int64_t wait_ms) { front_end().pump(wait_ms); }

uint64_t now_ms() { return front_end().now_ms(); }

}  // namespace pc
