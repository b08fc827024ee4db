#include <gtest/gtest.h>

#include "tui/mouse_zones.h"

#include <cstdlib>
#include <cstring>

#include "graphics/plot_draw.h"
#include "graphics/plot_error.h"
#include "graphics/plot_windows.h"
#include "platform/gfx/ports.h"
#include "platform/graphics_console.h"
#include "platform/process.h"
#include "plot_fixture.h"

namespace {

using plot_test::GraphicsFixture;
using plot_test::glyph_fill;
namespace fs = std::filesystem;

// What the program left on the screen, for the death tests to match: text screen rows
// 1 and 2 and the graphics console's rows 24 and 25.
void dump_screens() {
  std::string s = "text:";
  for (int row = 1; row <= 2; ++row) {
    for (int c = 1; c <= 80; ++c) s += static_cast<char>(pc::cell_at(c, row).ch);
    s += '|';
  }
  s += "graphics:";
  for (int row = 24; row <= 25; ++row) {
    for (int c = 1; c <= 80; ++c) {
      const uint8_t ch = pc::gfx::text_layer_get(c, row).ch;
      s += ch ? static_cast<char>(ch) : ' ';
    }
    s += '|';
  }
  std::fprintf(stderr, "%s\n", s.c_str());
}

class GraphicsStartTest : public GraphicsFixture {
 protected:
  void TearDown() override {
    unsetenv("KOVAL_ADAPTER");
    GraphicsFixture::TearDown();
  }
  // A program folder holding only the named files of the real one.
  std::string program_folder_with(std::initializer_list<const char*> names) {
    const fs::path p = dir_ / "prog";
    fs::create_directories(p);
    for (const char* n : names) fs::copy_file(fs::path(plot_test::dist_dir()) / n, p / n);
    return p.string() + "/";
  }
};

TEST_F(GraphicsStartTest, SelectionFileGivesDriverModeAndDescription) {
  graphics_selection_load();
  EXPECT_TRUE(graphics_selection.missing);

  write_selection("9 2 VGA 640 x 480");
  graphics_selection_load();
  EXPECT_FALSE(graphics_selection.missing);
  EXPECT_EQ(graphics_selection.driver, 9);
  EXPECT_EQ(graphics_selection.mode, 2);
  EXPECT_EQ(graphics_selection.description, " VGA 640 x 480");

  // The description keeps the blank after the mode and at most 18 characters.
  write_selection("7 0 HERCMono 720 x 348");
  graphics_selection_load();
  EXPECT_EQ(graphics_selection.description, " HERCMono 720 x 34");
}

TEST_F(GraphicsStartTest, SelectionFileWithoutNumbersIsARunTimeError) {
  write_selection("VGA 640 x 480");
  EXPECT_EXIT(graphics_selection_load(), ::testing::ExitedWithCode(106), "BGI.SEL");
}

TEST_F(GraphicsStartTest, VgaHighResolutionHasNineteenPixelRows) {
  start("9 2 VGA 640 x 480");
  EXPECT_TRUE(graphics_active);
  EXPECT_EQ(graphics_driver, 9);
  EXPECT_EQ(text_cell_class, 4);
  EXPECT_EQ(cell_width_class, 1);
  EXPECT_EQ(graphics_max_x, 639);
  EXPECT_EQ(graphics_max_column, 79);
  EXPECT_EQ(graphics_max_y, 479);
  EXPECT_EQ(top_reserve(), 20);
  EXPECT_EQ(bottom_reserve(), 25);
  EXPECT_EQ(last_error_text, "No errors");
  EXPECT_TRUE(stop_on_error);

  // Row 25 starts at pixel row 24 * 19 = 456; glyph rows 16..18 are left alone.
  glyph_fill('X', 0x80);
  pc::gfx::put_pixel(0, 456 + 16, 3);
  gtext_goto(3, 25);
  pc::write("X");
  EXPECT_EQ(pixel(16, 456), 15);
  EXPECT_EQ(pixel(16, 456 + 15), 15);
  EXPECT_EQ(pixel(17, 456), 0);
  EXPECT_EQ(pixel(16, 455), 0);
  EXPECT_EQ(pixel(0, 456 + 16), 3);
  EXPECT_EQ(pc::gfx::text_layer_get(3, 25).ch, 'X');
  EXPECT_EQ(gtext_col(), 4);

  // The key-line area begins one pixel above row 25's cells; text mode has none.
  EXPECT_EQ(pc::key_area_pixel_row, 455);
  EXPECT_EQ(pc::key_area_text_row, 24);
  graphics_off();
  EXPECT_EQ(pc::key_area_pixel_row, 0);
  EXPECT_EQ(pc::key_area_text_row, 0);
}

TEST_F(GraphicsStartTest, ResolutionsOutsideTheTextConsoleAreReported) {
  struct Case {
    const char* adapter;   // detection, when there is no selection
    const char* selection; // or the selection file
    const char* message;
    int cell_class;
  };
  const Case cases[] = {
      {"IBM8514", nullptr, "Graphics Resolution too High.", 4},
      {nullptr, "1 0 CGA 320 x 200", "Graphics Resolution too Low.", 1},
      {nullptr, "8 2 ATT400 320 x 200", "Graphics Resolution too Low.", 1},
  };
  for (const Case& c : cases) {
    graphics_init();
    pc::console_init();
    pc::bios_set_video_mode(3);
    fs::remove(dir_ / "BGI.SEL");
    if (c.adapter) setenv("KOVAL_ADAPTER", c.adapter, 1);
    if (c.selection) write_selection(c.selection);
    graphics_selection_load();
    graphics_on();
    EXPECT_EQ(text_row(1, 1, static_cast<int>(std::strlen(c.message))), c.message);
    EXPECT_EQ(text_cell_class, c.cell_class) << c.message;
    graphics_off();
    unsetenv("KOVAL_ADAPTER");
  }
}

TEST_F(GraphicsStartTest, SecondEntryReadsNoFileAndWritesNoMessage) {
  setenv("KOVAL_ADAPTER", "IBM8514", 1);
  graphics_selection_load();
  graphics_on();
  window_define(2, 1, 2, 3, 4);
  world_define(2, 5, 6, 7, 8);
  graphics_off();
  pc::bios_set_video_mode(3);
  program_dir = (dir_ / "nothing-here/").string();  // the files cannot be read again
  graphics_on();
  EXPECT_TRUE(graphics_active);
  EXPECT_EQ(text_row(1), std::string(80, ' '));
  // Windows and worlds other than 1 keep their contents; only 1 can be selected.
  EXPECT_EQ(plot_windows[2].right, 3);
  EXPECT_EQ(windows_in_use, 1);
  EXPECT_EQ(worlds_in_use, 1);
  EXPECT_EQ(worlds[1].x2, graphics_max_x);
  EXPECT_EQ(worlds[2].x1, 0);  // every entry sets all four worlds to the screen
}

TEST_F(GraphicsStartTest, MissingSmallFontEndsTheProgram) {
  program_dir = program_folder_with({});
  EXPECT_EXIT(
      {
        pc::add_exit_hook(dump_screens);
        pc::key_push({13, 28});
        graphics_on();
      },
      ::testing::ExitedWithCode(0),
      "text:Graphics error  : No 4X6.FON file +\\|Press any key to exit program +\\|");
}

TEST_F(GraphicsStartTest, MissingTextFontEndsTheProgram) {
  program_dir = program_folder_with({"4X6.FON", "EGAVGA.BGI", "8X8X.FON"});
  write_selection("9 2 VGA 640 x 480");
  EXPECT_EXIT(
      {
        pc::add_exit_hook(dump_screens);
        pc::key_push({13, 28});
        graphics_selection_load();
        graphics_on();
      },
      ::testing::ExitedWithCode(0),
      "text:Graphics error : No 16X8.FON file +\\|Press any key to exit program +\\|");
}

TEST_F(GraphicsStartTest, MissingDriverFileIsARunTimeError) {
  program_dir = program_folder_with({"4X6.FON"});
  write_selection("9 2 VGA 640 x 480");
  EXPECT_EXIT(
      {
        graphics_selection_load();
        graphics_on();
      },
      ::testing::ExitedWithCode(2), "EGAVGA.BGI");
}

TEST_F(GraphicsStartTest, ConsoleControlCharacters) {
  start("9 2 VGA 640 x 480");
  glyph_fill('Q', 0xFF);
  glyph_fill(' ', 0);
  // Backspace in column 1 does nothing; elsewhere it blanks the cell it goes back to.
  gtext_goto(1, 3);
  pc::write("\b");
  EXPECT_EQ(gtext_col(), 1);
  pc::write("QQ\b");
  EXPECT_EQ(gtext_col(), 2);
  EXPECT_EQ(pixel(0, 2 * 19), 15);
  EXPECT_EQ(pixel(8, 2 * 19), 0);
  EXPECT_EQ(pc::gfx::text_layer_get(2, 3).ch, ' ');
  // Carriage return to column 1, line feed one row down but never past row 25.
  pc::write("\r\n");
  EXPECT_EQ(gtext_col(), 1);
  EXPECT_EQ(gtext_row(), 4);
  gtext_goto(7, 25);
  pc::write("\n");
  EXPECT_EQ(gtext_row(), 25);
  EXPECT_EQ(gtext_col(), 7);
  // Text past column 80 keeps overwriting column 80.
  gtext_goto(75, 10);
  pc::write("abcdefghij");
  EXPECT_EQ(layer_row(10, 75, 6), "abcdej");
  EXPECT_EQ(gtext_col(), 80);
}

TEST_F(GraphicsStartTest, ClearToEndOfLineDrawsBlanksAndKeepsTheColumn) {
  start("9 2 VGA 640 x 480");
  glyph_fill(' ', 0);
  glyph_fill('Q', 0xFF);
  gtext_goto(1, 2);
  pc::write(std::string(80, 'Q'));
  gtext_goto(4, 2);
  gtext_clear_eol();
  EXPECT_EQ(gtext_col(), 4);
  EXPECT_EQ(layer_row(2, 1, 5), "QQQ  ");
  EXPECT_EQ(pixel(23, 19), 15);
  EXPECT_EQ(lit_in_rect(24, 19, 639, 19 + 15), 0);
}

TEST_F(GraphicsStartTest, HerculesCellsAreNinePixelsWideAndTheCardIsProgrammed) {
  pc::io_write_log_clear();
  start("7 0 HERCMono 720 x 348");
  EXPECT_EQ(text_cell_class, 2);
  EXPECT_EQ(cell_width_class, 2);
  EXPECT_EQ(graphics_max_x, 719);
  glyph_fill('W', 0xFF);
  pc::gfx::put_pixel(17, 14, 1);
  gtext_goto(2, 2);
  pc::write("W");
  EXPECT_EQ(pc::graphics_text_color, 1);  // limited to the maximum colour and kept so
  EXPECT_EQ(lit_in_rect(9, 14, 16, 14 + 13), 8 * 14);
  EXPECT_EQ(pixel(17, 14), 0);  // the ninth column is background
  EXPECT_EQ(pixel(17, 14 + 13), 0);
  gtext_goto(80, 25);  // 80 columns fill the 720 pixels
  pc::write("W");
  EXPECT_EQ(pixel(711, 24 * 14), 1);
  EXPECT_EQ(pixel(718, 24 * 14), 1);
  EXPECT_EQ(pixel(719, 24 * 14), 0);

  using K = pc::IoWrite::Kind;
  std::vector<pc::IoWrite> expect{{K::Port, 0x3B8, 2}};
  const uint8_t crtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5C, 0x02, 0x58, 0x58, 0x02, 0x03, 0, 0};
  for (int i = 0; i < 12; ++i) {
    expect.push_back({K::Port, 0x3B4, static_cast<uint8_t>(i)});
    expect.push_back({K::Port, 0x3B5, crtc[i]});
  }
  expect.push_back({K::Port, 0x3BF, 1});
  expect.push_back({K::Port, 0x3B8, 0x0A});
  expect.push_back({K::BiosData, 0x49, 6});
  const auto& log = pc::io_write_log();
  ASSERT_GE(log.size(), expect.size());
  EXPECT_EQ(std::vector<pc::IoWrite>(log.end() - expect.size(), log.end()), expect);
}

TEST_F(GraphicsStartTest, BackgroundAndLineStyles) {
  start("9 2 VGA 640 x 480");
  plot_background_set(3);
  EXPECT_EQ(plot_background_color, 3);
  plot_background_set(16);  // above the maximum colour
  EXPECT_EQ(plot_background_color, 0);
  struct Case {
    int style;
    uint16_t pattern;
  };
  const Case cases[] = {{0, 0xFFFF}, {3, 0xE4E4}, {4, 0xEEEE}, {0x1234, 0x3434}, {255, 0xFFFF}};
  for (const Case& c : cases) {
    plot_line_style_set(c.style);
    EXPECT_EQ(pc::gfx::get_line_settings().pattern, c.pattern) << c.style;
    EXPECT_EQ(remembered_line_style, c.style);
  }
  plot_line_style_set(1);
  EXPECT_EQ(pc::gfx::get_line_settings().style, pc::gfx::kDottedLine);
  plot_line_style_set(2);
  EXPECT_EQ(pc::gfx::get_line_settings().style, pc::gfx::kDashedLine);
  plot_color_set(40);
  EXPECT_EQ(plot_drawing_color, 15);
}

TEST_F(GraphicsStartTest, FixedBackgroundAdaptersIgnoreTheBackground) {
  start("1 4 CGA 640 x 200");
  EXPECT_EQ(graphics_max_color, 1);
  plot_background_set(1);
  EXPECT_EQ(plot_background_color, 0);
}

// The message stands on the graphics screen while the program waits for the key (with
// no key to come, the wait itself ends the test program).
TEST_F(GraphicsStartTest, PlotErrorInGraphicsWritesOnTheGraphicsConsole) {
  start("9 2 VGA 640 x 480");
  EXPECT_EXIT(
      {
        pc::add_exit_hook(dump_screens);
        window_select(9);
      },
      ::testing::ExitedWithCode(4),
      "graphics:Plotwerk4 error #2 in procedure #4 +\\|        Press any key to continue +\\|");
}

}  // namespace

namespace {

// The header of a window at the top of the screen, for each display class: the header
// bottom b is the class's header height; its text row is b over the row pitch, which
// for the 16-pixel rows of class 3 is row 0, so no header is drawn there.
TEST_F(GraphicsStartTest, FrameHeaderRowsByDisplayClass) {
  struct Case {
    const char* selection;
    int header_bottom;  // the window's new top
    bool drawn;
    int header_col;  // "AB" centred on the window's middle pixel
  };
  const Case cases[] = {
      {"1 4 CGA 640 x 200", 8, true, 38},
      {"3 1 EGA 640 x 350", 14, true, 38},
      {"8 5 ATT400 640 x 400", 0, false, 0},
      {"9 2 VGA 640 x 480", 19, true, 38},
      {"7 0 HERCMono 720 x 348", 14, true, 39},  // 359 / 9 rounds to 40
  };
  for (const Case& c : cases) {
    graphics_init();
    start(c.selection);
    window_reset(1, 0, 0, graphics_max_column, 100);
    window_header_set(1, "AB");
    window_select(1);
    window_frame_draw();
    EXPECT_EQ(plot_windows[1].header_drawn, c.drawn) << c.selection;
    EXPECT_EQ(plot_windows[1].top, c.header_bottom) << c.selection;
    EXPECT_EQ(current_window.top, c.header_bottom) << c.selection;
    EXPECT_EQ(pixel(0, c.header_bottom), graphics_max_color) << c.selection;
    EXPECT_EQ(pixel(graphics_max_x, 100), graphics_max_color) << c.selection;
    if (c.drawn) {
      EXPECT_EQ(layer_row(1, c.header_col, 2), "AB") << c.selection;
      EXPECT_EQ(header_height, c.header_bottom) << c.selection;
    } else {
      EXPECT_EQ(layer_row(1), std::string(80, ' ')) << c.selection;
    }
    graphics_off();
  }
}

}  // namespace
