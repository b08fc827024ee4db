// Mouse events on their way to the driver: the release of a button just pressed waits
// until the program has looked at the buttons or the hold time is over, so a program
// that looks at the buttons between waits sees the button down once.
#include "platform/frontend/common/mouse_feed.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/mouse.h"

namespace {

struct Ev {
  int x, y, buttons;
};

struct FeedCase {
  const char* name;
  int held_before;         // buttons already down at the driver
  std::vector<Ev> events;  // all arriving before the first pump
  // The driver's buttons as the program sees them after each pump (it looks once a
  // pump), until nothing is left.
  std::vector<int> buttons_after_pump;
};

constexpr int L = pc::mouse::kLeftButton, R = pc::mouse::kRightButton;

const FeedCase kCases[] = {
    {"a quick click: press seen, release next pump", 0, {{10, 10, L}, {10, 10, 0}}, {L, 0}},
    {"moves then a press go at once", 0, {{5, 5, 0}, {6, 6, 0}, {6, 6, L}}, {L}},
    {"a release of a button pressed earlier goes at once", L, {{6, 6, 0}}, {0}},
    // The first release waits; the next pump has it and the right press, then the last.
    {"two quick clicks", 0, {{1, 1, L}, {1, 1, 0}, {2, 2, R}, {2, 2, 0}}, {L, R, 0}},
    {"right down, left clicked while it is held", 0, {{3, 3, R}, {3, 3, R | L}, {3, 3, R}},
     {R | L, R}},
};

TEST(MouseFeedTest, EachPumpLetsTheProgramSeeEveryPress) {
  for (const FeedCase& c : kCases) {
    SCOPED_TRACE(c.name);
    pc::mouse::init(true);
    int b = 0;
    pc::MouseFeed feed;
    const uint64_t now = 1000;  // no time passes: only the program's looks let go
    if (c.held_before != 0) {
      feed.push(6, 6, c.held_before);
      ASSERT_TRUE(feed.deliver(now - pc::MouseFeed::kHoldMs));
    }
    for (const Ev& e : c.events) feed.push(e.x, e.y, e.buttons);
    std::vector<int> seen;
    while (feed.pending()) {
      ASSERT_TRUE(feed.deliver(now));
      int x = 0, y = 0;
      pc::mouse::state(b, x, y);
      seen.push_back(b);
      ASSERT_LE(seen.size(), c.events.size()) << "the feed never empties";
    }
    EXPECT_EQ(seen, c.buttons_after_pump);
    EXPECT_FALSE(feed.deliver(now));  // nothing left: no input
  }
}

// A program that takes its clicks from the handler and never looks at the buttons gets
// the release once the hold time is over, and a wait knows when that is.
TEST(MouseFeedTest, AHeldReleaseGoesWhenTheHoldIsOver) {
  pc::mouse::init(true);
  static std::vector<int> conditions;
  conditions.clear();
  pc::mouse::install_handler(pc::mouse::kLeftPressed | pc::mouse::kLeftReleased,
                             [](int condition, int, int, int) { conditions.push_back(condition); });
  pc::MouseFeed feed;
  feed.push(100, 50, L);
  feed.push(100, 50, 0);
  ASSERT_TRUE(feed.deliver(2000));
  // init centres the pointer at (320, 100): the press is also a move.
  EXPECT_EQ(conditions, std::vector<int>{pc::mouse::kLeftPressed | pc::mouse::kMoved});
  EXPECT_EQ(feed.until_release(2000 + 20), static_cast<int64_t>(pc::MouseFeed::kHoldMs) - 20);
  EXPECT_FALSE(feed.deliver(2000 + pc::MouseFeed::kHoldMs - 1));
  EXPECT_EQ(feed.until_release(2000 + pc::MouseFeed::kHoldMs), 0);
  EXPECT_TRUE(feed.deliver(2000 + pc::MouseFeed::kHoldMs));
  EXPECT_EQ(conditions, (std::vector<int>{pc::mouse::kLeftPressed | pc::mouse::kMoved,
                                          pc::mouse::kLeftReleased}));
  EXPECT_EQ(feed.until_release(2000 + pc::MouseFeed::kHoldMs), -1);
}

}  // namespace
