#include "platform/frontend/common/idle_pacer.h"

#include <gtest/gtest.h>

namespace {

using pc::IdlePacer;

// Runs n empty pumps that ask for asked_ms, each starting gap_us after the previous one
// ended; returns the wait the last one was given.
int64_t looks(IdlePacer& p, uint64_t& now, int n, int64_t asked_ms, uint64_t gap_us = 5,
              bool drew = false) {
  int64_t wait = -2;
  for (int i = 0; i < n; ++i) {
    now += gap_us;
    wait = p.wait_ms(asked_ms, now, drew);
    now += 1;
    p.finished(now, false);
  }
  return wait;
}

struct LoopCase {
  const char* name;
  int64_t asked;
  int pumps;
  int64_t expected;
};

// The first pump has nothing before it, so n pumps make a streak of n - 1.
const LoopCase kLoops[] = {
    {"looks before the loop shows: as asked", 0, IdlePacer::kWaitingStreak, 0},
    {"a waiting loop of looks waits a little", 0, IdlePacer::kWaitingStreak + 1, IdlePacer::kLoopWaitMs},
    {"a loop of 5 ms waits keeps its own wait", 5, IdlePacer::kWaitingStreak, 5},
    {"a loop of 5 ms waits, then 10", 5, IdlePacer::kWaitingStreak + 1, IdlePacer::kLoopWaitMs},
    {"a long idle loop waits longest", 5, IdlePacer::kIdleStreak + 1, IdlePacer::kIdleWaitMs},
    {"waits longer than a look are never changed", 100, IdlePacer::kIdleStreak + 1, 100},
    {"waiting for input is never changed", -1, IdlePacer::kIdleStreak + 1, -1},
};

TEST(IdlePacerTest, OnlyAWaitingLoopWaitsLonger) {
  for (const LoopCase& c : kLoops) {
    SCOPED_TRACE(c.name);
    IdlePacer p;
    uint64_t now = 1000;
    EXPECT_EQ(looks(p, now, c.pumps, c.asked), c.expected);
  }
}

TEST(IdlePacerTest, WorkDrawingInputOrALongWaitEndTheLoop) {
  const int loop = IdlePacer::kIdleStreak + 1;
  IdlePacer p;
  uint64_t now = 1000;
  looks(p, now, loop, 5);
  // The program worked between two looks.
  EXPECT_EQ(looks(p, now, 1, 5, IdlePacer::kBackToBackUs + 1), 5);
  looks(p, now, loop, 5);
  // It drew something (an animation's step).
  EXPECT_EQ(looks(p, now, 1, 5, 5, true), 5);
  looks(p, now, loop, 5);
  // A look delivered input.
  p.wait_ms(5, now, false);
  p.finished(now, true);
  EXPECT_EQ(looks(p, now, 1, 5), 5);
  looks(p, now, loop, 5);
  // It waited of its own accord.
  looks(p, now, 1, 200);
  EXPECT_EQ(looks(p, now, 1, 5), 5);
}

}  // namespace
