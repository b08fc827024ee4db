#pragma once
#include <cstdint>

namespace pc {

// Programs of this kind wait for the user by looking in a loop: "is there a key?" (a
// pump that does not wait) or "wait 5 ms, then look at the mouse" (a short wait).
// Back to back, with nothing drawn and no input in between, such looks would wake the
// process hundreds of times a second. Once a run of them shows that the program only
// waits, a look may wait longer for input; input ends the wait at once, so nobody
// waits for a key or a click. A program that draws between its looks (an animation)
// or waits longer of its own accord is never slowed.
class IdlePacer {
 public:
  // Looks closer together than this did no work in between.
  static constexpr uint64_t kBackToBackUs = 200;
  // A wait up to this long is a look of a waiting loop.
  static constexpr int64_t kShortWaitMs = 10;
  // This many empty back-to-back looks make a waiting loop; its looks wait this long.
  static constexpr int kWaitingStreak = 50;
  static constexpr int64_t kLoopWaitMs = 10;
  // After this many (a second or two of waiting), longer still.
  static constexpr int kIdleStreak = 250;
  static constexpr int64_t kIdleWaitMs = 40;

  // The wait a pump that asked for asked_ms (0: just look; negative: until input)
  // starting at now_us may take; drew: the program changed what is shown since the
  // last pump ended.
  int64_t wait_ms(int64_t asked_ms, uint64_t now_us, bool drew);
  // The pump ended at now_us; whether it delivered input.
  void finished(uint64_t now_us, bool delivered);

 private:
  bool seen_ = false;
  uint64_t last_end_us_ = 0;
  int streak_ = 0;
};

}  // namespace pc
