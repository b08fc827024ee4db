
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "graphics/plot_windows.h"
#include "graphics/regions.h"
#include "kit/plot_cursors.h"
#include "plot_fixture.h"

namespace {

using plot_test::GraphicsFixture;

constexpr const char* kVga = "9 2 VGA 640 x 480";
constexpr const char* kHercules = "7 0 HERCMono 720 x 348";

class PlotCursors : public GraphicsFixture {};

// Window k's edges: columns of 8 pixels and pixel rows.
void expect_edges(int k, int left, int top, int right, int bottom) {
  const PlotWindow& w = plot_windows[k];
  EXPECT_EQ(w.left, left);
  EXPECT_EQ(w.top, top);
  EXPECT_EQ(w.right, right);
  EXPECT_EQ(w.bottom, bottom);
}

// The arrow keys' steps follow the text cells of the display.
TEST_F(PlotCursors, StepsOfTheVgaScreen) {
  start(kVga);
  EXPECT_EQ(crosshair_step_x(), 6);
  EXPECT_EQ(crosshair_step_y(), 5);
}

TEST_F(PlotCursors, StepsOfNineDotCellsOfFourteenRows) {
  start(kHercules);
  EXPECT_EQ(crosshair_step_x(), 7);
  EXPECT_EQ(crosshair_step_y(), 3);
}

struct AreaCase {
  std::string name;
  int x, y;
  int left, top, right, bottom;  // window 15, columns of 8 pixels and pixel rows
};
void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }

class CrosshairArea : public GraphicsFixture, public ::testing::WithParamInterface<AreaCase> {};

// The background kept under the cross-hair, in a window from column 4 to 70 and rows 26
// to 420: 11 pixels before the centre, 16 after it across, 11 above and below, held
// within the window.
TEST_P(CrosshairArea, StoredAroundTheCentreWithinTheWindow) {
  const AreaCase& c = GetParam();
  start(kVga);
  window_reset(2, 4, 26, 70, 420);
  world_define(1, 0, 0, 1, 1);
  world_select(1);
  window_select(2);
  crosshair_area_store(c.x, c.y);
  expect_edges(kCrosshairSlot, c.left, c.top, c.right, c.bottom);
  EXPECT_FALSE(region_slots[kCrosshairSlot].empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrosshairArea,
    ::testing::Values(
        // 4 + 89 div 8, 4 + 116 div 8; 26 + 100 - 11, 26 + 100 + 11.
        AreaCase{"inside", 100, 100, 15, 115, 18, 137},
        AreaCase{"near_the_top_left", 5, 3, 4, 26, 6, 40},
        AreaCase{"past_the_bottom_right", 1000, 1000, 70, 420, 70, 420},
        AreaCase{"past_the_top_left", -40, -30, 4, 26, 4, 26}),
    [](const auto& info) { return info.param.name; });

// The cross-hair is taken away by putting its background back, pixel for pixel.
TEST_F(PlotCursors, ErasingPutsTheBackgroundBack) {
  start(kVga);
  window_reset(1, 0, 0, 79, 400);
  world_define(1, 0, 0, 1, 1);
  world_select(1);
  window_select(1);
  for (int x = 100; x < 200; x += 3) pc::gfx::put_pixel(x, 150 + x % 7, 9);
  const std::vector<uint8_t> before = pc::framebuffer().pages[pc::framebuffer().active_page];
  crosshair_draw({150, 152});
  EXPECT_EQ(pixel(140, 152), 15);  // the plus reaches 10 pixels left and 12 right
  EXPECT_EQ(pixel(162, 152), 15);
  EXPECT_EQ(pixel(150, 142), 15);
  EXPECT_EQ(pixel(150, 163), 15);
  crosshair_erase();
  EXPECT_EQ(pc::framebuffer().pages[pc::framebuffer().active_page], before);
  EXPECT_TRUE(region_slots[kCrosshairSlot].empty());
}

struct PanelCase {
  std::string name;
  const char* selection;
  int left, top, right, bottom;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class ReadoutArea : public GraphicsFixture, public ::testing::WithParamInterface<PanelCase> {};

// 26 columns and 3 rows from column 50, row 20: columns 49 to 75 with 8-dot cells, or
// (49 div 8)·9 to (76 div 8)·9 with 9-dot ones; rows 19 to 22 times the row pitch.
TEST_P(ReadoutArea, PanelBackground) {
  const PanelCase& c = GetParam();
  start(c.selection);
  readout_area_store(kReadoutSlot, 50, 20);
  expect_edges(kReadoutSlot, c.left, c.top, c.right, c.bottom);
  EXPECT_FALSE(region_slots[kReadoutSlot].empty());
}

INSTANTIATE_TEST_SUITE_P(Displays, ReadoutArea,
                         ::testing::Values(PanelCase{"vga", kVga, 49, 361, 75, 418},
                                           PanelCase{"hercules", kHercules, 54, 266, 81, 308}),
                         [](const auto& info) { return info.param.name; });

// The key-line strip runs from the first pixel row of the bottom reserve to the bottom.
TEST_F(PlotCursors, KeyStripOfTheVgaScreen) {
  start(kVga);
  key_strip_save(kKeyStripSlot);
  expect_edges(kKeyStripSlot, 0, 455, 79, 479);
  pc::gfx::put_pixel(10, 470, 12);
  key_strip_restore(-kKeyStripSlot, 0, 0);
  EXPECT_EQ(pixel(10, 470), 0);
  EXPECT_TRUE(region_slots[kKeyStripSlot].empty());
}

// World and pixel points map onto each other through the selected window.
TEST_F(PlotCursors, WorldAndPixelPoints) {
  start(kVga);
  window_reset(1, 0, 0, 79, 400);  // 639 pixels wide, 400 high
  world_define(1, 0, 10, 6.39, -10);
  world_select(1);
  window_select(1);
  PixelPoint p;
  world_to_pixel({3.0, 0}, p);
  EXPECT_EQ(p.x, 300);
  EXPECT_EQ(p.y, 200);
  WorldPoint w;
  pixel_to_world({100, 100}, w);
  EXPECT_NEAR(w.x, 1.0, 1e-9);
  EXPECT_NEAR(w.y, 5.0, 1e-9);
}

}  // namespace
