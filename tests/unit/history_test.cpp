#include "system/history.h"

#include <gtest/gtest.h>

namespace {

// Systems told apart by their name.
void make_current(const char* name) {
  current_system = SystemRecord{};
  current_system.name = name;
}

std::string slots() {
  std::string s;
  for (int k = 1; k <= history_count; ++k) s += history_slot(k).name.str();
  return s;
}

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { history_init(); }
};

TEST_F(HistoryTest, KeepsOnlyTheFiveMostRecent) {
  for (const char* n : {"a", "b", "c", "d", "e", "f"}) {
    make_current(n);
    history_push();
  }
  EXPECT_EQ(history_count, 5);
  EXPECT_EQ(slots(), "fedcb");
}

TEST_F(HistoryTest, RestoreMakesTheSlotCurrentAndPushesTheCurrentOne) {
  for (const char* n : {"d", "c", "b", "a"}) {
    make_current(n);
    history_push();
  }
  make_current("X");
  ASSERT_EQ(slots(), "abcd");
  history_restore(3);
  EXPECT_EQ(current_system.name, "c");
  EXPECT_EQ(slots(), "Xabd");  // former 1, 2 become 2, 3; slot 4 stays 4
  EXPECT_EQ(history_count, 4);
}

TEST_F(HistoryTest, DeleteClosesTheGapAndGivesTheSystemToTheWorkingCopy) {
  for (const char* n : {"b", "a"}) {
    make_current(n);
    history_push();
  }
  history_delete(1);
  EXPECT_EQ(work_system.name, "a");
  EXPECT_EQ(slots(), "b");
  history_delete(1);
  EXPECT_EQ(history_count, 0);
  history_delete(1);  // nothing left: ignored
  EXPECT_EQ(history_count, 0);
}

TEST_F(HistoryTest, AKeptCopyDoesNotFollowLaterChanges) {
  make_current("a");
  current_system.pole_count = 2;
  history_push();
  current_system.pole_count = 3;
  EXPECT_EQ(history_slot(1).pole_count, 2);
}

}  // namespace
