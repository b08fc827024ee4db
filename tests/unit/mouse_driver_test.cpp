/*
 * Exercises the mouse driver through its public calls, feeding it raw positions and button states
 * with post_event and checking what the handler, the state queries and the pointer counter report.
 * The driver is shared by all tests, so the fixture starts it again and empties the event log
 * before each one. The handler is a plain function and can only report through that global log.
 */
#include "platform/mouse.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Event {
  int condition, buttons, x, y;
};
std::vector<Event> g_events;
void record(int condition, int buttons, int x, int y) {
  g_events.push_back({condition, buttons, x, y});
}

class MouseDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    pc::mouse::init(true);
    pc::mouse::set_coordinate_space(640, 200);
  }
};

TEST_F(MouseDriverTest, ResetReportsPresenceAndHidesThePointer) {
  int buttons = 0;
  EXPECT_EQ(pc::mouse::reset(buttons), -1);
  EXPECT_EQ(buttons, 2);
  EXPECT_FALSE(pc::mouse::pointer_visible());
  pc::mouse::show();
  EXPECT_TRUE(pc::mouse::pointer_visible());
  pc::mouse::show();  // the counter never goes above visible
  pc::mouse::hide();
  EXPECT_FALSE(pc::mouse::pointer_visible());
}

TEST_F(MouseDriverTest, HandlerSeesOnlyTheEventsItsMaskAsksFor) {
  int b;
  pc::mouse::reset(b);
  // The mask decides which events call the handler, not which bits it is told: the last event
  // below arrives as moved plus right press although moves were not asked for.
  pc::mouse::install_handler(pc::mouse::kLeftPressed | pc::mouse::kRightPressed, record);
  pc::mouse::post_event(80, 40, 0);                        // move only
  pc::mouse::post_event(80, 40, pc::mouse::kLeftButton);   // left press
  pc::mouse::post_event(80, 40, 0);                        // release
  pc::mouse::post_event(88, 48, pc::mouse::kRightButton);  // move + right press
  ASSERT_EQ(g_events.size(), 2u);
  EXPECT_EQ(g_events[0].condition, pc::mouse::kLeftPressed);
  EXPECT_EQ(g_events[0].buttons, 1);
  EXPECT_EQ(g_events[1].condition, pc::mouse::kMoved | pc::mouse::kRightPressed);
  EXPECT_EQ(g_events[1].x, 88);
  int buttons, x, y;
  pc::mouse::state(buttons, x, y);
  EXPECT_EQ(buttons, 2);
  EXPECT_EQ(y, 48);
  int count;
  // Button 0 is the left one. Its release is remembered where it happened, at x 80, though the
  // pointer has since moved to 88.
  pc::mouse::release_info(0, buttons, count, x, y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 80);
}

TEST_F(MouseDriverTest, PositionsAreClampedToTheCoordinateSpace) {
  pc::mouse::post_event(1000, 1000, 0);
  int x, y;
  pc::mouse::pointer_position(x, y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 199);
  pc::mouse::set_coordinate_space(640, 480);
  // Row 400 would have been cut to 199 in the old space.
  pc::mouse::move_to(320, 400);
  pc::mouse::pointer_position(x, y);
  EXPECT_EQ(y, 400);
}

TEST_F(MouseDriverTest, WithoutADriverNothingAnswers) {
  pc::mouse::init(false);
  // Starts nonzero so that the 0 below shows reset wrote it.
  int buttons = 7;
  EXPECT_EQ(pc::mouse::reset(buttons), 0);
  EXPECT_EQ(buttons, 0);
  pc::mouse::install_handler(0x1F, record);
  pc::mouse::post_event(10, 10, 1);
  EXPECT_TRUE(g_events.empty());
  uint8_t major, minor;
  pc::mouse::version(major, minor);
  EXPECT_EQ(major, 0);
  pc::mouse::show();
  EXPECT_FALSE(pc::mouse::pointer_visible());
}

}  // namespace
