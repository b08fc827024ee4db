/*
 * Counts consecutive short looks with no drawing or input between them and stretches the wait as
 * the count grows; finished() supplies the time the next gap is measured from.
 */
#include "platform/frontend/common/idle_pacer.h"

#include <algorithm>

namespace pc {

int64_t IdlePacer::wait_ms(int64_t asked_ms, uint64_t now_us, bool drew) {
  const bool look = asked_ms >= 0 && asked_ms <= kShortWaitMs;
  if (look && seen_ && !drew && now_us - last_end_us_ <= kBackToBackUs) {
    streak_ = std::min(streak_ + 1, kIdleStreak);
  } else {
    streak_ = 0;
  }
  // The 50th such look in a row waits 10 ms, the 250th 40 ms.
  if (!look || streak_ < kWaitingStreak) return asked_ms;
  return std::max(asked_ms, streak_ >= kIdleStreak ? kIdleWaitMs : kLoopWaitMs);
}

void IdlePacer::finished(uint64_t now_us, bool delivered) {
  seen_ = true;
  last_end_us_ = now_us;
  if (delivered) streak_ = 0;
}

}  // namespace pc
