#include "platform/frontend/terminal/terminal_pacing.h"

#include <gtest/gtest.h>

namespace {

using pc::term::PollPacer;

// Runs n empty looks, each starting gap_us after the previous one ended; returns the
// wait the last one was given.
int looks(PollPacer& p, uint64_t& now, int n, uint64_t gap_us) {
  int wait = -1;
  for (int i = 0; i < n; ++i) {
    now += gap_us;
    wait = p.wait_ms(now);
    now += 1;
    p.finished(now, false);
  }
  return wait;
}

TEST(PollPacerTest, BackToBackEmptyLooksStartToWait) {
  PollPacer p;
  uint64_t now = 1000;
  EXPECT_EQ(looks(p, now, PollPacer::kWaitingStreak, 5), 0);
  EXPECT_EQ(looks(p, now, 1, 5), PollPacer::kWaitMs);
  EXPECT_EQ(looks(p, now, 100, 5), PollPacer::kWaitMs);
}

TEST(PollPacerTest, WorkInputOrAWaitEndTheStreak) {
  PollPacer p;
  uint64_t now = 1000;
  looks(p, now, 2 * PollPacer::kWaitingStreak, 5);
  // The program did work between two looks.
  EXPECT_EQ(looks(p, now, 1, PollPacer::kBackToBackUs + 1), 0);
  looks(p, now, 2 * PollPacer::kWaitingStreak, 5);
  // A look delivered input.
  p.wait_ms(now);
  p.finished(now, true);
  EXPECT_EQ(looks(p, now, 1, 5), 0);
  looks(p, now, 2 * PollPacer::kWaitingStreak, 5);
  p.reset();
  EXPECT_EQ(looks(p, now, 1, 5), 0);
}

}  // namespace
