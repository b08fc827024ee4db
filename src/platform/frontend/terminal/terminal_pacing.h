#pragma once
#include <cstdint>

namespace pc::term {

// Programs of this kind wait for a key by asking "is there one?" in a loop. Each look
// is a zero-wait pump; back to back they would keep a core busy. After a run of such
// looks with no work in between and no input, a look may wait a few milliseconds for
// input (it ends at once when input comes), so an idle program sleeps.
class PollPacer {
 public:
  // Looks closer together than this did no work in between.
  static constexpr uint64_t kBackToBackUs = 200;
  // This many empty back-to-back looks make a waiting loop.
  static constexpr int kWaitingStreak = 50;
  // How long a look in a waiting loop may wait for input.
  static constexpr int kWaitMs = 10;

  // The wait a zero-wait look starting at now_us may take.
  int wait_ms(uint64_t now_us);
  // The look ended at now_us; whether it delivered input.
  void finished(uint64_t now_us, bool delivered);
  // A pump that waits of its own accord ends any waiting loop.
  void reset() { streak_ = 0; }

 private:
  bool seen_ = false;
  uint64_t last_end_us_ = 0;
  int streak_ = 0;
};

}  // namespace pc::term
