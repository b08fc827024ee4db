#include "tui/help_pager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/language.h"
#include "platform/main_dir.h"
#include "test_env.h"
#include "tui/line_editors.h"
#include "tui/screen_cells.h"
#include "tui_fixture.h"

namespace {

using namespace tui_test;

std::string numbered_lines(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "line " + std::to_string(i) + "\r\n";
  return s;
}

class HelpPagerTest : public TuiTest {
 protected:
  test_env::ScratchDir dir;

  void SetUp() override {
    TuiTest::SetUp();
    help_init();
    program_dir = dir.path() + "/";
    language_code = 2;
    help_topic = "TESTHLP";
    help_section = 0;
    lang_a[31] = "File ";
    lang_a[101] = " not found";
    lang_a[102] = "-Close";
    lang_a[115] = "Attention";
    lang_a[132] = " Help ";
    // A screen under the pager that it must give back as it was.
    pc::window(1, 1, 80, 25);
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c)
        screen_cell_write(c, r, pc::Cell{static_cast<uint8_t>('a' + (c + r) % 26), 0x1E});
  }
  void TearDown() override {
    help_forget();
    program_dir.clear();
    TuiTest::TearDown();
  }
  void help_file(const std::string& text) { dir.write("TESTHLP.ENG", text); }
  // The help line shown on pager row r (0..14): the cells after the leading blank.
  static std::string shown(int r, int len = 10) { return text_at(7, 6 + r, len); }
  static std::string first_shown() {
    std::string s = shown(0, 20);
    return s.substr(0, s.find("  "));
  }
  static bool screen_is_back() {
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c)
        if (pc::cell_at(c, r) != pc::Cell{static_cast<uint8_t>('a' + (c + r) % 26), 0x1E})
          return false;
    return true;
  }
};

TEST_F(HelpPagerTest, PagingStopsAtTheLastFullPage) {
  help_file(numbered_lines(40));
  struct Step {
    const char* key;
    const char* first;  // the first line shown after it
  };
  // PgDn from 1 shows 16..30, then 40 - 14 = 26 is as far as it goes.
  const Step steps[] = {{"PgDn", "line 16"}, {"PgDn", "line 26"}, {"PgDn", "line 26"},
                        {"Down", "line 26"}, {"PgUp", "line 11"}, {"Up", "line 10"},
                        {"Down", "line 11"}, {"PgUp", "line 1"},  {"Up", "line 1"},
                        {"Home", "line 1"},  {"a", "line 1"}};
  then([] {
    EXPECT_EQ(first_shown(), "line 1");
    EXPECT_EQ(shown(14), "line 15   ");
  });
  for (const Step& s : steps) {
    then([s] {
      key(s.key);
    });
    then([s] { EXPECT_EQ(first_shown(), s.first) << "after " << s.key; });
  }
  then([] {
    key("PgDn");
    key("PgDn");
  });
  then([] {
    EXPECT_EQ(first_shown(), "line 26");
    EXPECT_EQ(shown(14), "line 40   ");
    key("Esc");
  });
  help_show();
  EXPECT_TRUE(screen_is_back());
  EXPECT_TRUE(help_loaded);
}

TEST_F(HelpPagerTest, TheFrameAndItsClickZones) {
  help_file(numbered_lines(40));
  then([] {
    EXPECT_EQ(text_at(5, 5, 1), "\xC9");
    EXPECT_EQ(text_at(75, 21, 1), "\xBC");
    EXPECT_EQ(text_at(37, 5, 6), " Help ");
    EXPECT_EQ(text_at(10, 21, 26), " \x19 \x18 PgDn  PgUp  Esc-Close");
    EXPECT_EQ(attr_at(5, 5), 0x3F);
    EXPECT_EQ(attr_at(6, 6), 0x30);   // the text
    EXPECT_EQ(attr_at(74, 20), 0x30);
    EXPECT_EQ(attr_at(76, 6), 0x08);  // shadow
    EXPECT_EQ(attr_at(6, 22), 0x08);
    click(16, 21);  // PgDn
  });
  then([] {
    EXPECT_EQ(first_shown(), "line 16");
    click(11, 21);  // Down arrow
  });
  then([] {
    EXPECT_EQ(first_shown(), "line 17");
    click(22, 21);  // "PgUp" scrolls back a page
  });
  then([] {
    EXPECT_EQ(first_shown(), "line 2");
    click(13, 21);  // Up arrow
  });
  then([] {
    EXPECT_EQ(first_shown(), "line 1");
    click(40, 12);  // no zone there
  });
  then([] {
    EXPECT_EQ(first_shown(), "line 1");
    click(30, 21, pc::mouse::kRightButton);  // the right button closes
  });
  click_zone_set(3, 1, 25, 8, ZoneKey{0, 59});
  help_show();
  EXPECT_TRUE(screen_is_back());
  // The screen's own zone is back, the pager's are gone.
  click(2, 25);
  ZoneKey key;
  EXPECT_TRUE(click_zone_hit(key));
  EXPECT_EQ(key.scan, 59);
  click(16, 21);
  EXPECT_FALSE(click_zone_hit(key));
}

TEST_F(HelpPagerTest, AnArrowHeldDownRepeatsAfterAPause) {
  help_file(numbered_lines(40));
  struct Case {
    uint64_t release_ms;
    const char* first;
  };
  // One line at the press, the next after 250 ms, then one every 40 ms while held:
  // let go at 330 the steps at 0, 250 and 290 count; at 331 the one at 330 as well.
  const Case cases[] = {{100, "line 2"}, {250, "line 2"}, {251, "line 3"},
                        {330, "line 4"}, {331, "line 5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release_ms);
    then([this, c] {
      fe->clock = 0;
      fe->holding = true;
      fe->release_at = c.release_ms;
      fe->hold_x = (11 - 1) * 8;
      fe->hold_y = (21 - 1) * 8;
      pc::mouse::post_event(fe->hold_x, fe->hold_y, 0);
      pc::mouse::post_event(fe->hold_x, fe->hold_y, pc::mouse::kLeftButton);
    });
    then([c] {
      EXPECT_EQ(first_shown(), c.first);
      key("Esc");
    });
    help_show();
  }
}

TEST_F(HelpPagerTest, SectionsOpenAfterTheirMarkLine) {
  std::string text = "intro\r\n\x10 first section\r\n";
  for (int i = 1; i <= 6; ++i) text += "one " + std::to_string(i) + "\r\n";
  text += "\x10\r\n";
  for (int i = 1; i <= 20; ++i) text += "two " + std::to_string(i) + "\r\n";
  help_file(text);
  struct Case {
    uint8_t section;
    const char* first;
  };
  // Section 1 begins at line 2, section 2 at line 9; a section the file lacks opens
  // at the top.
  const Case cases[] = {{0, "intro"}, {1, "one 1"}, {2, "two 1"}, {3, "intro"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    help_section = c.section;
    then([c] {
      EXPECT_EQ(first_shown(), c.first);
      key("Esc");
    });
    help_show();
  }
  // The mark line itself is kept as an empty line.
  help_section = 1;
  then([] {
    EXPECT_EQ(shown(5), "one 6     ");
    EXPECT_EQ(shown(6, 68), std::string(68, ' '));
    EXPECT_EQ(shown(7), "two 1     ");
    key("Esc");
  });
  help_show();
}

TEST_F(HelpPagerTest, AChangedFileIsReadAgainOnlyAfterForgetting) {
  help_file("first text\r\n");
  then([] { key("Esc"); });
  help_show();
  help_file("second text\r\n");
  then([] {
    EXPECT_EQ(first_shown(), "first text");
    key("Esc");
  });
  help_show();
  help_forget();
  EXPECT_FALSE(help_loaded);
  then([] {
    EXPECT_EQ(first_shown(), "second text");
    key("Esc");
  });
  help_show();
}

TEST_F(HelpPagerTest, AMissingFileIsSaidAndThePagerCloses) {
  then([this] {
    // The message box spans columns 16..64, rows 13..21, its title (with a blank on
    // each side, 11 long) in the top line from 40 - 11 div 2 = 35.
    EXPECT_EQ(text_at(35, 13, 11), " Attention ");
    const std::string line = "File " + program_dir + "TESTHLP.ENG not found";
    EXPECT_EQ(text_at(18, 15, static_cast<int>(line.size())), line);
    EXPECT_EQ(text_at(37, 17, 8), "<Return>");
    EXPECT_EQ(attr_at(37, 17), 0x2E);
    key("Esc");  // only Enter closes it
  });
  then([] {
    EXPECT_EQ(text_at(37, 17, 8), "<Return>");
    key("Enter");
  });
  editor_help_pressed = true;
  help_show();
  EXPECT_TRUE(screen_is_back());
  EXPECT_FALSE(help_loaded);
  EXPECT_FALSE(editor_help_pressed);
}

TEST_F(HelpPagerTest, LongFilesAndLongLinesAreCut) {
  std::string text = std::string(80, 'x') + "\r\n";
  text += numbered_lines(299);
  help_file(text);
  then([] {
    // Columns 7..74 hold 68 characters; the frame at 75 stays.
    EXPECT_EQ(text_at(7, 6, 68), std::string(68, 'x'));
    EXPECT_EQ(text_at(75, 6, 1), "\xBA");
    for (int i = 0; i < 20; ++i) key("PgDn");
  });
  then([] {
    // 255 lines are kept: the last page starts at 255 - 14 = 241 (help line 241 is
    // "line 240").
    EXPECT_EQ(first_shown(), "line 240");
    EXPECT_EQ(shown(14), "line 254  ");
    key("Esc");
  });
  help_show();
}

TEST_F(HelpPagerTest, TheWindowOfTheScreenComesBack) {
  help_file("x\r\n");
  pc::window(10, 3, 50, 12);
  then([] { key("Esc"); });
  help_show();
  const pc::WindowRect w = pc::current_window();
  EXPECT_EQ(w.x1, 10);
  EXPECT_EQ(w.y1, 3);
  EXPECT_EQ(w.x2, 50);
  EXPECT_EQ(w.y2, 12);
}

}  // namespace
