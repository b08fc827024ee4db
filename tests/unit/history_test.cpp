#include "system/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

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

// Restore and delete in every order, three steps deep from four kept systems behind
// the current one: a restore keeps every system (the current one and the kept ones are
// the same set, the count unchanged), a delete drops exactly the one deleted and leaves
// the current system alone, and the slots stay contiguous.
TEST_F(HistoryTest, RestoreAndDeleteInAnyOrderLoseNothingElse) {
  auto all = [] {
    std::string s = current_system.name.str() + slots();
    std::sort(s.begin(), s.end());
    return s;
  };
  std::function<void(int, const std::string&)> explore = [&](int depth, const std::string& path) {
    if (depth == 0) return;
    const int count = history_count;
    for (int k = 1; k <= count; ++k) {
      for (bool restore : {true, false}) {
        const SystemRecord current_before = current_system;
        const std::string slots_before = slots(), all_before = all();
        const std::string step = path + (restore ? " restore " : " delete ") + std::to_string(k);
        const char chosen = slots_before[static_cast<size_t>(k - 1)];
        if (restore) {
          history_restore(k);
          EXPECT_EQ(current_system.name.str(), std::string(1, chosen)) << step;
          EXPECT_EQ(history_count, count) << step;
          EXPECT_EQ(all(), all_before) << step;
          EXPECT_EQ(slots()[0], current_before.name.view()[0]) << step;
        } else {
          history_delete(k);
          EXPECT_EQ(current_system, current_before) << step;
          EXPECT_EQ(history_count, count - 1) << step;
          std::string expected = slots_before;
          expected.erase(static_cast<size_t>(k - 1), 1);
          EXPECT_EQ(slots(), expected) << step;
        }
        for (int j = 1; j <= history_count; ++j)
          EXPECT_FALSE(history_slot(j).name.empty()) << step << ": slot " << j << " empty";
        explore(depth - 1, step);
        // Back to where this step started.
        history_init();
        for (int j = static_cast<int>(slots_before.size()); j >= 1; --j) {
          make_current(std::string(1, slots_before[static_cast<size_t>(j - 1)]).c_str());
          history_push();
        }
        current_system = current_before;
      }
    }
  };
  for (const char* n : {"d", "c", "b", "a"}) {
    make_current(n);
    history_push();
  }
  make_current("X");
  explore(3, "");
}

}  // namespace
