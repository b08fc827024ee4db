/*
 * Checks the screen around the main menu and the state in which the program leaves the display.
 * The menu tests queue a key or a step that ends main_menu_show and then read the result from
 * main_choice. The leave test runs in a child process, because program_leave ends the process.
 */
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lang/language.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "system/system_record.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui_fixture.h"

namespace {

using namespace tui_test;

class MainMenuScreenTest : public TuiTest {
 protected:
  void SetUp() override {
    TuiTest::SetUp();
    lang_b[25] = "Main menu";
    lang_b[153] = "Continuous: ";
    lang_a[104] = "Time";
    lang_a[105] = " to discretize";
    label_f1 = "-Help";
    for (int i = 1; i <= 9; ++i) current_menu[i] = MenuEntry{"Entry", 1};
    main_choice = 1;
  }
  void TearDown() override {
    // The discrete flag set by a test must not reach tests that run later.
    current_system = SystemRecord{};
    TuiTest::TearDown();
  }
};

TEST_F(MainMenuScreenTest, TheHintStandsOnlyWhileTheSystemIsContinuous) {
  for (bool discrete : {false, true}) {
    SCOPED_TRACE(discrete);
    current_system.discrete = discrete;
    then([discrete] {
      EXPECT_EQ(text_at(1, 25, 7), "F1-Help");
      if (discrete) {
        EXPECT_EQ(text_at(8, 25, 40), std::string(40, ' '));
      } else {
        // The separator takes 3 columns, then come 12 + 4 + 14 for the three texts, 33 in all.
        // "Time" therefore starts at 10 + 3 + 12 = 25, the column whose colour is checked next.
        EXPECT_EQ(text_at(10, 25, 33), " \xB3 Continuous: Time to discretize");
        EXPECT_EQ(attr_at(25, 25), 0x74);
      }
      EXPECT_EQ(text_at(17, 1, 9), "Main menu");
      key("Esc");
    });
    main_menu_show();
    EXPECT_EQ(main_choice, 11);
  }
}

TEST_F(MainMenuScreenTest, AnF1OfAnEarlierScreenIsNotTheMenus) {
  // 59 is the code of F1; if it survived, the Enter below would look like a call for help.
  last_key = 59;
  key("Enter");
  main_menu_show();
  EXPECT_EQ(last_key, 0);
  EXPECT_EQ(main_choice, 1);
}

// What the screen, the cursor and the mouse look like as the program ends.
void leave_state_report() {
  // Blank means a space in attribute 7, so a leftover colour counts as well as a leftover
  // character.
  bool blank = true;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      if (pc::cell_at(c, r) != pc::Cell{' ', 7}) blank = false;
  int start = 0, end = 0;
  pc::bios_get_cursor_shape(start, end);
  std::fprintf(stderr, "blank=%d cursor=%d-%d shown=%d\n", blank ? 1 : 0, start, end,
               pc::mouse::pointer_visible() ? 1 : 0);
}

TEST(ProgramLeave, ClearsTheScreenAndGivesTheCursorBack) {
  const struct {
    const char* video;
    const char* report;
  } cases[] = {{"color", "blank=1 cursor=6-7 shown=0"}, {"mono", "blank=1 cursor=11-12 shown=0"}};
  for (const auto& c : cases) {
    // The child first spoils everything the report covers: text in colour, a changed cursor shape
    // and a visible pointer. The report goes to standard error, which EXPECT_EXIT matches.
    EXPECT_EXIT(
        {
          setenv("KOVAL_VIDEO", c.video, 1);
          pc::screen_init();
          pc::console_init();
          pc::mouse::init(true);
          ms_init();
          ms_show();
          pc::bios_set_cursor_shape(15, 0);
          pc::textattr = 0x1E;
          pc::write("left over");
          pc::add_exit_hook(leave_state_report);
          program_leave();
        },
        ::testing::ExitedWithCode(0), c.report);
  }
}

}  // namespace
