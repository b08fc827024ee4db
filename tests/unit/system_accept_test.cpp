#include "system/system_accept.h"

#include <gtest/gtest.h>

#include "system/history.h"
#include "test_systems.h"

namespace {

constexpr Complex kOrigin{0, 0};

// G(s) = 2/(s(s + 1)): one pole at the origin, so type 1 with Kv = lim s·G(s) = 2.
SystemRecord integrating_system() {
  SystemRecord s = system_from_roots({kOrigin, real_root(-1)}, {}, 2);
  s.name = "new";
  return s;
}

class SystemAcceptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    history_init();
    current_system = SystemRecord{};
  }
};

TEST_F(SystemAcceptTest, ReplacesTheCurrentSystemAndKeepsTheOldOneWithPoles) {
  current_system = system_from_roots({real_root(-3)}, {}, 1);
  current_system.name = "old";
  work_system = integrating_system();
  system_accept();
  EXPECT_EQ(current_system.name, "new");
  EXPECT_EQ(current_system.type_number, 1);
  EXPECT_DOUBLE_EQ(current_system.error_constant, 2);
  ASSERT_EQ(history_count, 1);
  EXPECT_EQ(history_slot(1).name, "old");
}

// Every way a system becomes current guards the history the same way: a system
// without poles (the empty one after start-up, or a bare gain) takes no slot.
TEST_F(SystemAcceptTest, KeepsNoSystemWithoutPoles) {
  struct Case {
    const char* name;
    void (*accept)();
  };
  for (const Case c : {Case{"normalised", system_accept}, Case{"as is", system_accept_as_is}}) {
    history_init();
    current_system = system_from_roots({}, {}, 5);
    work_system = integrating_system();
    c.accept();
    EXPECT_EQ(history_count, 0) << c.name;
    EXPECT_EQ(current_system.name, "new") << c.name;
  }
}

// As it stands: the type number and error constant the editor left are not worked out
// again (normalising would make them 1 and 2).
TEST_F(SystemAcceptTest, AsIsLeavesTheDerivedFieldsAlone) {
  current_system = system_from_roots({real_root(-3)}, {}, 1);
  work_system = integrating_system();
  work_system.type_number = 0;
  work_system.error_constant = 0;
  system_accept_as_is();
  EXPECT_EQ(current_system.type_number, 0);
  EXPECT_EQ(current_system.error_constant, 0);
  EXPECT_EQ(history_count, 1);
}

}  // namespace
