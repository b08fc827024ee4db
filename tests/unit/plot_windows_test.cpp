/*
 * Checks how windows and worlds combine into a mapping from real coordinates to pixels, and how
 * bad arguments are reported. A window is given in character columns across and pixel rows down, a
 * world as a range of real numbers each way. The mapping depends on order: define both, select the
 * world, then select the window, which is the step that works out the scale. The state is global,
 * so the fixture sets it up before each test. Errors leave a text in last_error_text and a message
 * on row 24, or end the process once stop_on_error is set.
 */
#include "graphics/plot_windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics/curves.h"
#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/plot_error.h"
#include "graphics/plot_layer.h"
#include "graphics/point_array.h"
#include "graphics/regions.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/screen.h"

namespace {

// Windows and worlds on a 640x480 screen, before graphics mode was ever entered: bad
// arguments then only leave a note instead of ending the program.
class PlotWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::bios_set_video_mode(3);
    pc::console_init();
    pc::key_queue_clear();
    graphics_init();
    plot_layer_init();
    // The limits are plain globals, written by hand because no graphics mode is entered: 80
    // columns of 8 pixels end at pixel 639 and column 79, and 480 rows end at 479. The off-screen
    // cases further down sit one past these values.
    graphics_max_x = 639;
    graphics_max_column = 79;
    graphics_max_y = 479;
  }
  // Columns and rows count from 1, as the console cells do.
  static std::string text_at(int col, int row, int len) {
    std::string s;
    for (int c = col; c < col + len; ++c) s += static_cast<char>(pc::cell_at(c, row).ch);
    return s;
  }
};

TEST_F(PlotWindowsTest, WorldEndsMapOntoTheWindowEdges) {
  // The left column 10 starts at pixel 10 * 8 = 80 and the right column 49 ends at 49 * 8 + 7 =
  // 399, hence 399 - 80 = 319.
  window_define(1, 10, 100, 49, 300);  // 319 pixels across, 200 down
  // The first corner maps to the top left, so y falls from 5 to -5 down the window: 200 pixels
  // over 10 units, 20 pixels a unit.
  world_define(1, -1, 5, 3, -5);
  world_select(1);
  window_select(1);
  EXPECT_EQ(window_width_px(), 319);
  EXPECT_EQ(window_height_px(), 200);
  EXPECT_EQ(screen_x(-1), 0);
  EXPECT_EQ(screen_x(3), 319);
  EXPECT_EQ(screen_x(1), 160);  // 159.5 rounds away from zero
  EXPECT_EQ(screen_y(5), 0);
  EXPECT_EQ(screen_y(-5), 200);
  EXPECT_EQ(screen_y(0), 100);
  // The way back does not undo the rounding: at 319 / 4 = 79.75 pixels a unit, pixel 160 lies
  // slightly right of 1. Pixel row 50 is 50 / 20 = 2.5 units below the top value 5.
  EXPECT_DOUBLE_EQ(world_x(160), 160 / 79.75 - 1);
  EXPECT_DOUBLE_EQ(world_y(50), 2.5);
}

TEST_F(PlotWindowsTest, WorldSelectionTakesEffectAtTheNextWindowSelect) {
  window_define(1, 0, 0, 79, 100);
  world_define(2, 0, 0, 639, 100);
  world_select(2);
  EXPECT_EQ(screen_x(639), 639);  // still the mapping of the previous selection: AX = 1
  // Twice the range over the same 639 pixels halves the scale to 0.5, so 1278 lands on 639 once
  // window_select has run.
  world_define(2, 0, 0, 1278, 100);
  world_select(2);
  window_select(1);
  EXPECT_EQ(screen_x(1278), 639);
}

TEST_F(PlotWindowsTest, PixelsBeyondSixteenBitsArePinned) {
  window_define(1, 0, 0, 79, 479);  // 639 pixels across
  world_define(1, 0, 0, 639, 479);  // one pixel a unit
  world_select(1);
  window_select(1);
  struct Case {
    double x;
    int px;
  };
  // 32766.4 still rounds to 32766, but 32767 already gives 32467, so a pinned result is smaller
  // than the largest one let through. The sign is kept.
  const Case cases[] = {
      {32766.4, 32766}, {32767, 32467}, {1e9, 32467},
      {-32766.4, -32766}, {-32767, -32467}, {-1e9, -32467},
  };
  for (const Case& c : cases) EXPECT_EQ(screen_x(c.x), c.px) << c.x;
  EXPECT_EQ(screen_y(40000), 32467);
}

TEST_F(PlotWindowsTest, WorldFitSpansThePointsWidenedByTheFactors) {
  PointArray p;
  p.point(1) = {1, 2};
  p.point(2) = {3, -1};
  p.point(3) = {2, 5};
  p.point(4) = {100, 100};  // beyond n: ignored
  struct Case {
    int n;
    bool sym_x, sym_y;
    double fx, fy;
    World expect;
  };
  // x spans 1..3, y spans -1..5.
  const Case cases[] = {
      {3, true, false, 1.0, 1.05, {1, -1, 3, -1 + 1.05 * 6}},  // the time plot's fit
      {3, true, true, 2.0, 1.0, {0, -1, 4, 5}},                // doubled about the centre
      {-3, false, false, 1.0, -1.5, {1, 5 - 1.5 * 6, 3, 5}},  // negative: the top stays
  };
  for (const Case& c : cases) {
    world_fit(3, p, c.n, c.sym_x, c.sym_y, c.fx, c.fy);
    EXPECT_TRUE(last_error_text.empty()) << last_error_text;
    EXPECT_EQ(selected_world, 3);
    EXPECT_DOUBLE_EQ(current_world.x1, c.expect.x1);
    EXPECT_DOUBLE_EQ(current_world.y1, c.expect.y1);
    EXPECT_DOUBLE_EQ(current_world.x2, c.expect.x2);
    // The first case reaches 5.3 through 1.05, which binary cannot hold exactly, hence the
    // tolerance.
    EXPECT_NEAR(current_world.y2, c.expect.y2, 1e-12);
  }
}

TEST_F(PlotWindowsTest, WindowsHigherThanTheHighestDefinedCannotBeSelected) {
  window_define(1, 0, 0, 79, 479);
  // The count follows the highest number defined, not how many windows were defined: it becomes 5
  // with 2 to 4 skipped.
  window_define(5, 0, 0, 10, 10);
  EXPECT_EQ(windows_in_use, 5);
  window_select(5);
  EXPECT_EQ(selected_window, 5);
  window_select(6);
  EXPECT_EQ(last_error_text, "error # 2 in procedure # 4");
  EXPECT_EQ(selected_window, 5);
}

// Every bad argument names its procedure and code; the call then changes nothing.
TEST_F(PlotWindowsTest, BadArgumentsReportProcedureAndCode) {
  // Five points pass the count check of world_fit, so the flat case gets as far as world_define.
  // That is why it reports procedure 1 and not 7.
  PointArray pts;
  for (int i = 1; i <= 5; ++i) pts.point(i) = {static_cast<float>(i), 1};  // flat in y
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* text;
  };
  // The order matters: only window 1 and world 1 are defined beforehand, so the cases that select
  // number 2 rely on the failed definitions before them leaving nothing behind. The count -101 is
  // refused just as 101 is, so the sign does not get round the array limit.
  const Case cases[] = {
      {"world number 0", [] { world_define(0, 0, 0, 1, 1); }, "error # 2 in procedure # 1"},
      {"world number 5", [] { world_define(5, 0, 0, 1, 1); }, "error # 2 in procedure # 1"},
      {"empty x range", [] { world_define(2, 1, 0, 1, 5); }, "error # 3 in procedure # 1"},
      {"empty y range", [] { world_define(2, 0, 5, 1, 5); }, "error # 3 in procedure # 1"},
      {"world not in use", [] { world_select(2); }, "error # 2 in procedure # 2"},
      {"window number 17", [] { window_define(17, 0, 0, 1, 1); }, "error # 2 in procedure # 3"},
      {"left after right", [] { window_define(2, 5, 0, 4, 10); }, "error # 3 in procedure # 3"},
      {"negative left", [] { window_define(2, -1, 0, 4, 10); }, "error # 3 in procedure # 3"},
      {"right off screen", [] { window_define(2, 0, 0, 80, 10); }, "error # 3 in procedure # 3"},
      {"top below bottom", [] { window_define(2, 0, 11, 5, 10); }, "error # 3 in procedure # 3"},
      {"bottom off screen", [] { window_define(2, 0, 0, 5, 480); }, "error # 3 in procedure # 3"},
      {"reset checks too", [] { window_reset(2, 0, 0, 5, 480); }, "error # 3 in procedure # 3"},
      {"header of window 0", [] { window_header_set(0, "x"); }, "error # 2 in procedure # 3"},
      {"window not in use", [] { window_select(2); }, "error # 2 in procedure # 4"},
      {"fit one point", [&] { world_fit(1, pts, 1, false, false, 1, 1); },
       "error # 4 in procedure # 7"},
      {"fit world 5", [&] { world_fit(5, pts, 5, false, false, 1, 1); },
       "error # 2 in procedure # 7"},
      {"fit past the array", [&] { world_fit(1, pts, 101, false, false, 1, 1); },
       "error # 3 in procedure # 7"},
      {"fit a flat curve", [&] { world_fit(1, pts, 5, false, false, 1, 1); },
       "error # 3 in procedure # 1"},
      {"region size 0", [] { region_size(0); }, "error # 2 in procedure #13"},
      {"region free 17", [] { region_free(17); }, "error # 2 in procedure #14"},
      {"region store 0", [] { region_store(0); }, "error # 2 in procedure #15"},
      {"restore empty slot", [] { region_restore(-5, 0, 0); }, "error # 2 in procedure #16"},
      {"restore slot 17", [] { region_restore(17, 0, 0); }, "error # 2 in procedure #16"},
      {"curve of two points", [&] { curve_draw(pts, 1, 2, 0, 0, 0); },
       "error # 4 in procedure #18"},
      {"curve past the array", [&] { curve_draw(pts, 1, -101, 0, 0, 0); },
       "error # 3 in procedure #18"},
      {"header clear 0", [] { window_header_clear(0); }, "error # 2 in procedure #22"},
  };
  window_define(1, 0, 0, 79, 479);
  world_define(1, 0, 0, 639, 479);
  for (const Case& c : cases) {
    // Clearing the text and overwriting the first cell of row 24 keeps the message of one case
    // from passing for that of the next.
    last_error_text.clear();
    pc::cell_put(1, 24, {'.', 7});
    const auto windows_before = plot_windows;
    const auto worlds_before = worlds;
    const int windows_in_use_before = windows_in_use, worlds_in_use_before = worlds_in_use;
    c.call();
    EXPECT_EQ(last_error_text, c.text) << c.what;
    EXPECT_EQ(text_at(1, 24, 7), " error ") << c.what;
    for (int k = 1; k <= kWindowCount; ++k) {
      EXPECT_EQ(plot_windows[k].left, windows_before[k].left) << c.what;
      EXPECT_EQ(plot_windows[k].bottom, windows_before[k].bottom) << c.what;
    }
    for (int k = 1; k <= kWorldCount; ++k) {
      EXPECT_EQ(worlds[k].x1, worlds_before[k].x1) << c.what;
      EXPECT_EQ(worlds[k].y2, worlds_before[k].y2) << c.what;
    }
    EXPECT_EQ(windows_in_use, windows_in_use_before) << c.what;
    EXPECT_EQ(worlds_in_use, worlds_in_use_before) << c.what;
  }
}

// The screen as the program leaves it: rows 24 and 25 on standard error.
void dump_bottom_rows() {
  // Standard error is the stream a death test matches against. The bar marks the end of each row,
  // so the pattern can tell the two rows apart.
  std::string s;
  for (int row = 24; row <= 25; ++row) {
    for (int c = 1; c <= 80; ++c) s += static_cast<char>(pc::cell_at(c, row).ch);
    s += '|';
  }
  std::fprintf(stderr, "%s\n", s.c_str());
}

TEST_F(PlotWindowsTest, OnceStoppingOnErrorsTheMessageWaitsForAKeyAndEnds) {
  // The statement runs in a child process, so the flag, the hook and the queued key do not reach
  // other tests. The key must be queued before the bad call, which waits for one. The x range 2 to
  // 2 is empty, hence error 3.
  EXPECT_EXIT(
      {
        stop_on_error = true;
        pc::add_exit_hook(dump_bottom_rows);
        pc::key_push({13, 28});
        world_define(1, 2, 0, 2, 1);
      },
      ::testing::ExitedWithCode(0),
      "Plotwerk4 error #3 in procedure #1 +\\|        Press any key to continue +\\|");
}

}  // namespace
