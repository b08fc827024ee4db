/*
 * Counts closely spaced polls, with wait_ms called before each and finished after it.
 */
#include "platform/frontend/terminal/terminal_pacing.h"

namespace pc::term {

int PollPacer::wait_ms(uint64_t now_us) {
  if (seen_ && now_us - last_end_us_ <= kBackToBackUs) {
    if (streak_ < kWaitingStreak) ++streak_;
  } else {
    streak_ = 0;
  }
  return streak_ >= kWaitingStreak ? kWaitMs : 0;
}

void PollPacer::finished(uint64_t now_us, bool delivered) {
  seen_ = true;
  last_end_us_ = now_us;
  // After input, the fiftieth back-to-back look waits first.
  if (delivered) streak_ = 0;
}

}  // namespace pc::term
