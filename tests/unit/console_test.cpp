#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace {

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::bios_set_video_mode(3);
    pc::console_init();
    pc::key_queue_clear();
  }
  static std::string text(int col, int row, int len) {
    std::string s;
    for (int c = col; c < col + len; ++c) s += static_cast<char>(pc::cell_at(c, row).ch);
    return s;
  }
};

TEST_F(ConsoleTest, WritesWrapAtTheWindowEdgeAndScrollOnlyTheWindow) {
  pc::cell_put(1, 1, {'X', 7});
  pc::window(5, 3, 8, 4);  // 4 columns, 2 rows
  pc::textattr = 0x1E;
  pc::write("abcdefghij");
  // "abcd" scrolled out, "efgh" moved up, "ij" on the last row.
  EXPECT_EQ(text(5, 3, 4), "efgh");
  EXPECT_EQ(text(5, 4, 4), "ij  ");
  EXPECT_EQ(pc::cell_at(7, 4).attr, 0x1E);  // the new line is blank in the attribute
  EXPECT_EQ(pc::cell_at(1, 1).ch, 'X');     // outside the window nothing moved
  EXPECT_EQ(pc::cell_at(9, 3).ch, ' ');
  EXPECT_EQ(pc::wherex(), 3);
  EXPECT_EQ(pc::wherey(), 2);
}

TEST_F(ConsoleTest, ControlCharactersActAsOnThePcConsole) {
  pc::window(10, 10, 20, 12);
  pc::write("abc\b\bX");  // backspace moves left without erasing
  EXPECT_EQ(text(10, 10, 3), "aXc");
  pc::write("\rZ");  // CR to the window's first column
  EXPECT_EQ(text(10, 10, 1), "Z");
  pc::write("\n");  // LF one line down, same column
  EXPECT_EQ(pc::wherex(), 2);
  EXPECT_EQ(pc::wherey(), 2);
  pc::gotoxy(1, 1);
  pc::write("\b\a");  // not past the left edge; BEL prints nothing
  EXPECT_EQ(pc::wherex(), 1);
  EXPECT_EQ(text(10, 10, 1), "Z");
}

TEST_F(ConsoleTest, GotoxyOutsideTheWindowIsIgnoredAndPositionsAreRelative) {
  pc::window(10, 5, 20, 8);
  pc::gotoxy(3, 2);
  EXPECT_EQ(pc::wherex(), 3);
  pc::gotoxy(12, 1);  // column 21 is outside
  EXPECT_EQ(pc::wherex(), 3);
  EXPECT_EQ(pc::wherey(), 2);
  pc::window(0, 1, 10, 10);  // invalid: ignored
  EXPECT_EQ(pc::current_window().x1, 10);
}

TEST_F(ConsoleTest, ClreolClearsToTheWindowEdgeOnly) {
  for (int c = 1; c <= 80; ++c) pc::cell_put(c, 6, {'#', 7});
  pc::window(10, 5, 20, 8);
  pc::textattr = 0x30;
  pc::gotoxy(4, 2);
  pc::clreol();
  EXPECT_EQ(text(10, 6, 3), "###");
  EXPECT_EQ(text(13, 6, 8), "        ");
  EXPECT_EQ(pc::cell_at(20, 6).attr, 0x30);
  EXPECT_EQ(pc::cell_at(21, 6).ch, '#');
  EXPECT_EQ(pc::wherex(), 4);
}

TEST_F(ConsoleTest, ReadlnEchoesEditsAndStopsAtTheLength) {
  for (char c : std::string("abcd")) pc::key_push(pc::key_for_char(c));
  pc::key_push({8, pc::scan::Backspace});
  pc::key_push({0, pc::scan::F1});  // extended keys do nothing
  for (char c : std::string("xyz")) pc::key_push(pc::key_for_char(c));
  pc::key_push({13, pc::scan::Enter});
  EXPECT_EQ(pc::readln(5), "abcxy");
  EXPECT_EQ(text(1, 1, 6), "abcxy ");
  EXPECT_EQ(pc::wherey(), 2);
  EXPECT_EQ(pc::wherex(), 1);
}

TEST_F(ConsoleTest, ReadkeyGivesZeroThenTheScanCode) {
  pc::key_push({0, pc::scan::ShiftF9});
  pc::key_push(pc::key_for_char('a'));
  EXPECT_TRUE(pc::keypressed());
  EXPECT_EQ(pc::readkey(), 0);
  EXPECT_TRUE(pc::keypressed());  // the scan code is still owed
  EXPECT_EQ(static_cast<unsigned char>(pc::readkey()), 92);
  EXPECT_EQ(pc::readkey(), 'a');
  EXPECT_FALSE(pc::keypressed());
}

TEST_F(ConsoleTest, AReplacedSinkTakesAllOutput) {
  struct Collect : pc::OutputSink {
    std::string got;
    void put(uint8_t ch) override { got += static_cast<char>(ch); }
  } sink;
  pc::set_output_sink(&sink);
  pc::writeln("hi");
  pc::set_output_sink(nullptr);
  EXPECT_EQ(sink.got, "hi\r\n");
  EXPECT_EQ(pc::cell_at(1, 1).ch, ' ');
}

TEST_F(ConsoleTest, TheOutputCursorIsTheSinksOwnOrTheWindows) {
  // Without a sink of its own the cursor is the window's, relative to it: column 3 of a
  // window from column 10 is screen column 12.
  pc::window(10, 5, 40, 20);
  pc::output_goto(3, 2);
  EXPECT_EQ(pc::output_col(), 3);
  EXPECT_EQ(pc::output_row(), 2);
  pc::write('x');
  EXPECT_EQ(pc::cell_at(12, 6).ch, 'x');

  struct OwnCursor : pc::OutputSink {
    int col = 1, row = 1;
    void put(uint8_t) override { ++col; }
    void cursor_goto(int c, int r) override { col = c, row = r; }
    int cursor_col() const override { return col; }
    int cursor_row() const override { return row; }
  } sink;
  pc::set_output_sink(&sink);
  pc::output_goto(70, 25);
  pc::write("ab");
  EXPECT_EQ(pc::output_col(), 72);
  EXPECT_EQ(pc::output_row(), 25);
  pc::set_output_sink(nullptr);
  // The window's cursor stayed where the write left it, after the x.
  EXPECT_EQ(pc::output_col(), 4);
  EXPECT_EQ(pc::output_row(), 2);
}

}  // namespace
