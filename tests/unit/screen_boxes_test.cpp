/*
 * Draws boxes, shadows, highlights and directory text on an 80 by 25 text screen, then reads
 * single cells back to compare characters and attributes. The screen fixture first fills the
 * screen with a known pattern, so a cell that drawing must leave alone, or closing must put back,
 * is checked against that pattern. The display type, text attribute and current window are globals
 * that the drawing calls read or change. Tests therefore switch the display flag by hand after
 * detection has run, and tear-down clears it. The detection tests work in a scratch directory,
 * because a file in the current directory can also select monochrome.
 */
#include "tui/screen_boxes.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/graphics_console.h"
#include "platform/screen.h"
#include "test_env.h"
#include "tui/screen_cells.h"
#include "tui/system_dir.h"

namespace {

// Every cell of the screen is different, so a box that saves or restores the wrong
// cell, or a shadow that lands in the wrong place, shows.
pc::Cell pattern(int col, int row) {
  // The character steps by 1 per column or row and the attribute by 7 per column and 1 per row, so
  // a shift of one place changes both. Cell (5, 5) is 'K' with attribute 40.
  return {static_cast<uint8_t>('A' + (col + row) % 26), static_cast<uint8_t>((col * 7 + row) % 256)};
}

class ScreenBoxesTest : public ::testing::Test {
 protected:
  // The mode is set before detection, which reads it. The pattern goes on last, so nothing the
  // earlier steps put on the screen is left among the cells compared.
  void SetUp() override {
    pc::bios_set_video_mode(3);
    pc::console_init();
    display_detect();
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) screen_cell_write(c, r, pattern(c, r));
  }
  // The flag outlives a test, so one that ends in monochrome would change the colours the next one
  // sees.
  void TearDown() override { mono_display = false; }

  // Reads characters only and stays on one row, so col + len - 1 must not pass 80.
  static std::string text(int col, int row, int len) {
    std::string s;
    for (int c = col; c < col + len; ++c) s += static_cast<char>(screen_cell_read(c, row).ch);
    return s;
  }
  static pc::Cell at(int col, int row) { return screen_cell_read(col, row); }
  static bool untouched(int col, int row) { return at(col, row) == pattern(col, row); }
  static bool screen_is_pattern() {
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c)
        if (!untouched(c, r)) return false;
    return true;
  }
};

// The sizes passed are distances to the far edge, not counts: 70 from column 5 ends at 75, which
// makes 71 columns and 72 with the shadow.
TEST_F(ScreenBoxesTest, APopupSavesItsAreaWithTheShadowAndPutsItBack) {
  SavedArea block;
  int size = 0;
  popup_open(5, 5, 70, 16, 63, block, size);  // the help pager's box: columns 5..75, rows 5..21
  // 72 columns by 18 rows: the box and its shadow column and row.
  EXPECT_EQ(size, 2 + 2 * 72 * 18);
  ASSERT_EQ(block.size(), static_cast<size_t>(size));
  EXPECT_EQ(block[0], 18);  // header word, low byte first: height...
  EXPECT_EQ(block[1], 72);  // ...then width
  EXPECT_EQ(block[2], pattern(5, 5).attr);  // first cell word: attribute low, character high
  EXPECT_EQ(block[3], pattern(5, 5).ch);
  // The last byte belongs to the shadow's corner at (76, 22), so the saved area reaches past the
  // frame.
  EXPECT_EQ(block[block.size() - 1], pattern(76, 22).ch);

  // 201, 187, 200 and 188 are the corners, 205 the horizontal edge and 186 the vertical one; the
  // inside is blanked in the same attribute.
  EXPECT_EQ(at(5, 5), (pc::Cell{201, 63}));
  EXPECT_EQ(at(75, 5), (pc::Cell{187, 63}));
  EXPECT_EQ(at(5, 21), (pc::Cell{200, 63}));
  EXPECT_EQ(at(75, 21), (pc::Cell{188, 63}));
  EXPECT_EQ(at(40, 5), (pc::Cell{205, 63}));
  EXPECT_EQ(at(75, 12), (pc::Cell{186, 63}));
  EXPECT_EQ(at(40, 12), (pc::Cell{' ', 63}));
  // The shadow keeps the characters and darkens them, one column right and one row down.
  EXPECT_EQ(at(76, 6), (pc::Cell{pattern(76, 6).ch, 8}));
  EXPECT_EQ(at(76, 22), (pc::Cell{pattern(76, 22).ch, 8}));
  EXPECT_EQ(at(6, 22), (pc::Cell{pattern(6, 22).ch, 8}));
  // The shadow is offset by one both ways, so it skips the cell beside the top right corner and
  // the one under the bottom left.
  EXPECT_TRUE(untouched(76, 5));
  EXPECT_TRUE(untouched(5, 22));
  EXPECT_TRUE(untouched(77, 6));
  // The box is drawn in 63, but text written after opening it uses 112.
  EXPECT_EQ(text_attr, 112);
  EXPECT_EQ(pc::textattr, 112);  // one attribute, two names

  // Closing needs only the top left corner, since width and height are in the block's header. It
  // also empties the block, so one save serves one close.
  popup_close(5, 5, block);
  EXPECT_TRUE(screen_is_pattern());
  EXPECT_TRUE(block.empty());
}

TEST_F(ScreenBoxesTest, OnAMonochromeDisplayBoxesHaveNoShadowAndUse112) {
  mono_display = true;
  SavedArea block;
  int size = 0;
  popup_open_grey(10, 3, 20, 5, block, size);
  EXPECT_EQ(at(10, 3), (pc::Cell{201, 112}));
  EXPECT_EQ(at(20, 5), (pc::Cell{' ', 112}));
  // Column 31 and row 9 are where the shadow would fall: 10 + 20 + 1 and 3 + 5 + 1.
  EXPECT_TRUE(untouched(31, 4));
  EXPECT_TRUE(untouched(15, 9));
  EXPECT_EQ(size, 2 + 2 * 22 * 7);  // the shadow's cells are saved all the same
  popup_close(10, 3, block);
  EXPECT_TRUE(screen_is_pattern());
}

// Each preset reads the display flag when it is called, so switching the flag between passes is
// enough and no new detection is needed.
TEST_F(ScreenBoxesTest, ColourPresetsFollowTheDisplay) {
  struct Case {
    void (*preset)();
    uint8_t colour, mono;
  };
  const Case cases[] = {
      {color_normal, 30, 7},      {color_bright, 31, 7},        {color_title, 31, 15},
      {color_key_label, 112, 7},  {color_key_caption, 116, 15}, {color_box, 127, 7},
      {color_box_alt, 114, 7},    {color_selected, 32, 112},    {color_hotkey, 46, 15},
      {color_help_frame, 63, 112}, {color_help_text, 48, 112},  {color_option_entry, 47, 7},
  };
  for (bool mono : {false, true}) {
    mono_display = mono;
    for (const auto& c : cases) {
      c.preset();
      EXPECT_EQ(text_attr, mono ? c.mono : c.colour) << "preset " << (&c - cases) << " mono " << mono;
    }
    EXPECT_EQ(attr_normal(), mono ? 7 : 30);
    EXPECT_EQ(attr_help_frame(), mono ? 112 : 63);
    EXPECT_EQ(attr_help_text(), mono ? 112 : 48);
  }
  // Starting from 0 shows that the preset itself sets the graphics colour. The flag is still
  // monochrome from the loop's last pass, and the caption's 12 makes the return to 15 by the last
  // call visible.
  pc::graphics_text_color = 0;
  color_key_label();
  EXPECT_EQ(pc::graphics_text_color, 15);
  color_key_caption();
  EXPECT_EQ(pc::graphics_text_color, 12);
  colors_init();
  EXPECT_EQ(pc::graphics_text_color, 15);
}

TEST_F(ScreenBoxesTest, AreasRestoreAnywhereAndNeverOffTheScreen) {
  SavedArea block;
  area_save(1, 1, 3, 2, block);
  EXPECT_EQ(block.size(), static_cast<size_t>(area_size(1, 1, 3, 2)));
  // A 2-byte header and 3 by 2 cells of 2 bytes each: 2 + 12 = 14.
  EXPECT_EQ(area_size(1, 1, 3, 2), 14);
  // The block holds a size but no position, so it can be put down elsewhere: saved cell (3, 2)
  // lands at (42, 11).
  area_restore(block, 40, 10);
  EXPECT_EQ(at(40, 10), pattern(1, 1));
  EXPECT_EQ(at(42, 11), pattern(3, 2));
  EXPECT_TRUE(untouched(43, 10));
  // Against the right edge the cells past column 80 are dropped, not wrapped.
  area_restore(block, 79, 10);
  EXPECT_EQ(at(80, 10), pattern(2, 1));
  // The third saved column would fall on 81. Wrapped, it would show in column 1 of the next row,
  // hence rows 11 and 12.
  EXPECT_TRUE(untouched(1, 11));
  EXPECT_TRUE(untouched(1, 12));
  // A block shorter than its header says is left alone.
  block.resize(6);
  area_restore(block, 50, 15);
  // Six bytes still hold the header and two cells, yet even the first cell is not written.
  EXPECT_TRUE(untouched(50, 15));
}

TEST_F(ScreenBoxesTest, ShadowsStayOnTheScreen) {
  shadow_draw(70, 20, 80, 25);  // a box in the bottom-right corner has no shadow cells
  EXPECT_TRUE(screen_is_pattern());
  // With its right edge at 79 the box has room for a shadow in column 80, rows 11 to 13.
  shadow_draw(60, 10, 79, 12);
  EXPECT_EQ(at(80, 11).attr, 8);
  EXPECT_EQ(at(80, 13).attr, 8);
  EXPECT_EQ(at(61, 13).attr, 8);
  EXPECT_TRUE(untouched(1, 12));  // nothing wrapped to the next row
  EXPECT_TRUE(untouched(60, 13));
}

TEST_F(ScreenBoxesTest, AButtonShadowIsHalfBlocksOnTheBackgroundBelow) {
  // Only this cell gets background 3, and the whole shadow comes out as 0x30: the background is
  // taken from the first cell under the shadow and the foreground becomes 0.
  screen_cell_write(11, 6, {'x', 0x3E});
  button_shadow_draw(10, 5, 20, 5);  // a button over columns 10..19 of row 5
  for (int c = 11; c <= 20; ++c) EXPECT_EQ(at(c, 6), (pc::Cell{223, 0x30})) << c;
  // The cell right of the button gets 220, while the row below gets 223.
  EXPECT_EQ(at(20, 5), (pc::Cell{220, 0x30}));
  EXPECT_TRUE(untouched(10, 6));
  EXPECT_TRUE(untouched(21, 6));
  EXPECT_TRUE(untouched(19, 5));
}

TEST_F(ScreenBoxesTest, AMessageBoxCutsItsTextToFortyColumnsOfTheTopLine) {
  const std::string long_text = "The quick brown fox jumps over the lazy dog again and again";
  SavedArea block;
  int size = 0;
  pc::window(10, 10, 20, 12);  // the box writes on the whole screen whatever the window
  message_box(long_text, block, size);
  EXPECT_EQ(size, 2 + 2 * 50 * 10);  // columns 16..65, rows 13..22
  // A blank and 39 characters, from column 40 - 40/2 = 20; the frame goes on after it.
  EXPECT_EQ(text(20, 13, 40), " " + long_text.substr(0, 39));
  EXPECT_EQ(at(20, 13).attr, 127);
  EXPECT_EQ(at(60, 13), (pc::Cell{205, 127}));
  EXPECT_EQ(at(16, 13), (pc::Cell{201, 127}));
  EXPECT_EQ(at(64, 21), (pc::Cell{188, 127}));
  EXPECT_EQ(text_attr, 112);
  // Closing also puts the normal attribute back: 30 in colour, 7 in monochrome.
  message_box_close(block);
  EXPECT_TRUE(screen_is_pattern());
  EXPECT_EQ(text_attr, 30);

  mono_display = true;
  message_box("Error", block, size);
  EXPECT_EQ(text(37, 13, 7), " Error ");  // 40 - 7/2 = 37
  EXPECT_EQ(at(38, 13).attr, 112);
  EXPECT_EQ(at(36, 13).ch, 205);
  message_box_close(block);
  EXPECT_TRUE(screen_is_pattern());
  EXPECT_EQ(text_attr, 7);
}

TEST_F(ScreenBoxesTest, FrameMonoDrawsLinesOnlyOnAMonochromeDisplay) {
  frame_mono(35, 10, 24, 9);
  EXPECT_TRUE(screen_is_pattern());
  // In colour the cells stay as they are, but the window still becomes the frame's inside.
  EXPECT_EQ(pc::current_window().x1, 36);
  EXPECT_EQ(pc::current_window().y2, 18);

  mono_display = true;
  frame_mono(35, 10, 24, 9);
  EXPECT_EQ(at(35, 10), (pc::Cell{218, 7}));
  EXPECT_EQ(at(59, 10), (pc::Cell{191, 7}));
  EXPECT_EQ(at(35, 19), (pc::Cell{192, 7}));
  EXPECT_EQ(at(59, 19), (pc::Cell{217, 7}));
  EXPECT_EQ(at(35, 15), (pc::Cell{179, 7}));
  EXPECT_EQ(at(40, 19), (pc::Cell{196, 7}));
  EXPECT_EQ(at(40, 15), (pc::Cell{' ', 7}));
  EXPECT_TRUE(untouched(60, 15));
  auto w = pc::current_window();
  // The frame spans columns 35..59 and rows 10..19, so the inside is one cell less on each side.
  EXPECT_EQ((std::array{w.x1, w.y1, w.x2, w.y2}), (std::array{36, 11, 58, 18}));
}

TEST_F(ScreenBoxesTest, TheBarMovesItsHighlightAndReadsTheRowUnderIt) {
  // With the window at full screen, cursor positions equal screen positions, which the cell checks
  // rely on.
  pc::window(1, 1, 80, 25);
  pc::gotoxy(36, 11);
  pc::write("FIRST.DFL     01-02-95 ");
  pc::gotoxy(36, 12);
  pc::write("SECOND.DFL    03-04-96 ");
  int row = 11;
  std::string under;
  // Reading also paints: the 23 cells from column 36 to 58 take the highlight and their characters
  // are returned.
  EXPECT_EQ(bar_read(23, 36, row), "FIRST.DFL     01-02-95 ");
  EXPECT_EQ(at(36, 11).attr, 47);
  EXPECT_EQ(at(58, 11).attr, 47);
  EXPECT_TRUE(untouched(59, 11));
  // Here the bar is given by its last column, 36 + 23 - 1 = 58, not its width. The old row goes
  // back to 48, and both row and text are updated for the caller.
  bar_move(row, 12, 36, 58, under);
  EXPECT_EQ(row, 12);
  EXPECT_EQ(under, "SECOND.DFL    03-04-96 ");
  EXPECT_EQ(at(36, 11).attr, 48);
  EXPECT_EQ(at(50, 12).attr, 47);
  bar_paint(23, 36, 12, true);
  EXPECT_EQ(at(50, 12).attr, 31);
  EXPECT_EQ(at(50, 12).ch, '0');  // painting keeps the characters

  mono_display = true;
  bar_read(23, 36, 11);
  EXPECT_EQ(at(40, 11).attr, 112);
  bar_paint(23, 36, 11, true);
  EXPECT_EQ(at(40, 11).attr, 7);
}

TEST_F(ScreenBoxesTest, WordReadTakesTheFieldUpToTheFirstBlankInCapitals) {
  pc::gotoxy(37, 14);
  pc::write("c:\\koval\\systems  more");
  EXPECT_EQ(word_read(37, 14), "C:\\KOVAL\\SYSTEMS");
  for (int c = 70; c <= 80; ++c) screen_cell_write(c, 25, {'z', 7});
  EXPECT_EQ(word_read(70, 25), std::string(11, 'Z'));  // the end of the screen ends it
}

// The column is 40 minus half the length, rounded down: 3 characters give 40 - 1 = 39, and 25
// count as 20 and give 30.
TEST(ScreenText, CentreColumnCountsAtMostTwentyCharacters) {
  struct Case {
    const char* text;
    int column;
  };
  const Case cases[] = {{"", 40}, {"a", 40}, {"abc", 39}, {"abcd", 38},
                        {"12345678901234567890", 30}, {"1234567890123456789012345", 30}};
  for (const auto& c : cases) EXPECT_EQ(centre_column(c.text), c.column) << c.text;
}

TEST_F(ScreenBoxesTest, CurrentDirWriteStoresTheDirectoryAndShows38Columns) {
  test_env::ScratchDir dir;
  // Deep enough that the path is longer than the 80 characters a directory text holds.
  const std::string deep = "a-directory-with-a-long-name/and-another-one-below-it/and-one-more-level";
  dir.mkdir(deep);
  test_env::ScopedCwd cwd(dir / deep);
  const std::string full = dir / deep;
  // A shorter path would pass the checks below without being cut.
  ASSERT_GT(full.size(), 80u);

  EXPECT_EQ(current_dir_get(), full.substr(0, 80));
  pc::gotoxy(1, 3);
  current_dir_write();
  EXPECT_EQ(system_dir.str(), full.substr(0, 80));
  EXPECT_EQ(text(1, 3, 38), " " + full.substr(0, 37));
  EXPECT_TRUE(untouched(39, 3));

  test_env::ScopedCwd up("/");
  pc::gotoxy(1, 4);
  current_dir_write();
  EXPECT_EQ(system_dir.str(), "/");
  EXPECT_EQ(text(1, 4, 38), " /" + std::string(36, ' '));  // padded with blanks
}

class DisplayDetectTest : public ::testing::Test {
 protected:
  test_env::ScratchDir dir;
  // Declared after the directory because members are initialised in order and this one needs its
  // path.
  test_env::ScopedCwd cwd{dir.path()};
  void TearDown() override {
    pc::bios_set_video_mode(3);
    mono_display = false;
  }
};

TEST_F(DisplayDetectTest, TheVideoModeDecidesSegmentAndMonochrome) {
  struct Case {
    int mode;
    uint16_t segment;
    bool mono;
  };
  // Mode 2 is monochrome yet keeps segment 0xB800, so the two results cannot be derived from each
  // other.
  for (const Case& c : {Case{3, 0xB800, false}, Case{7, 0xB000, true}, Case{2, 0xB800, true}}) {
    pc::bios_set_video_mode(c.mode);
    display_detect();
    EXPECT_EQ(screen_segment, c.segment) << c.mode;
    EXPECT_EQ(mono_display, c.mono) << c.mode;
    EXPECT_EQ(screen_page_offset, 0u);
  }
  // Set before the screen is initialised, and detection follows, so that the setting reaches both
  // results.
  test_env::ScopedEnv env("KOVAL_VIDEO", "mono");
  pc::screen_init();
  display_detect();
  EXPECT_TRUE(mono_display);
  EXPECT_EQ(screen_segment, 0xB000);
}

TEST_F(DisplayDetectTest, OnlyMonoModeAtTheStartOfTextModeSelSelectsMonochrome) {
  struct Case {
    const char* content;
    bool mono;
  };
  const Case cases[] = {
      {"MonoMode", true},           {"MonoMode and more\r\n", true}, {"MonoModeX", true},
      {"monomode", false},          {"Mono", false},                 {"MONOMODE", false},
      {"\r\nMonoMode", false},      {" MonoMode", false},            {"", false},
  };
  // Mode 3 alone gives colour, so a monochrome result here can only come from the file.
  pc::bios_set_video_mode(3);
  for (const auto& c : cases) {
    dir.write("TEXTMODE.SEL", c.content);
    display_detect();
    EXPECT_EQ(mono_display, c.mono) << '"' << c.content << '"';
  }
  // Covers the missing file, and leaves the lower-case name below as the only one to find.
  std::filesystem::remove(dir / "TEXTMODE.SEL");
  display_detect();
  EXPECT_FALSE(mono_display);
  dir.write("textmode.sel", "MonoMode");  // found without regard to case, as on DOS
  display_detect();
  EXPECT_TRUE(mono_display);
}

}  // namespace
