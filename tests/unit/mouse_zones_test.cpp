/*
 * Checks how driver events become text cells and how those cells are matched against click zones
 * and the menu-like grid. A click goes through the driver to the handler set up by ms_init, which
 * leaves the cell and button in the ms_ globals; click_zone_hit and grid_click then read that last
 * click. Driver, framebuffer and grid are global, so the driver has to be started before ms_init,
 * and tests put back the flags they switch on.
 */
#include "tui/mouse_zones.h"

#include <gtest/gtest.h>

#include "platform/framebuffer.h"
#include "platform/mouse.h"

namespace {

class MouseZonesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::framebuffer().active = false;
    pc::mouse::init(true);
    pc::mouse::set_coordinate_space(640, 200);
    ms_init();
  }
  // A left click on a text cell, delivered through the driver as a front end does.
  static void click(int col, int row, int buttons = pc::mouse::kLeftButton) {
    // Cells count from 1 and are 8 units wide and high here, so column 12 starts at x 88. Moving
    // there with no button down first makes the next event a fresh press.
    pc::mouse::post_event((col - 1) * 8, (row - 1) * 8, 0);
    pc::mouse::post_event((col - 1) * 8, (row - 1) * 8, buttons);
    pc::mouse::post_event((col - 1) * 8, (row - 1) * 8, 0);
  }
};

TEST_F(MouseZonesTest, TheHandlerRecordsTheCellOfAClick) {
  ASSERT_TRUE(ms_present);
  click(12, 25);
  EXPECT_TRUE(ms_event);
  EXPECT_TRUE(ms_left);
  EXPECT_EQ(ms_col, 12);
  EXPECT_EQ(ms_row, 25);
  ms_event = false;
  click(3, 4, pc::mouse::kRightButton);
  EXPECT_TRUE(ms_right);
  EXPECT_FALSE(ms_left);
}

TEST_F(MouseZonesTest, LowestSlotWinsAndOtherRowsMiss) {
  // Slot 4 covers columns 10 to 17 and slot 2 covers 12 to 19, so they overlap from 12 to 17.
  click_zone_set(4, 10, 25, 8, {0, 59});
  click_zone_set(2, 12, 25, 8, {27, 1});
  ZoneKey key;
  click(13, 25);
  EXPECT_TRUE(click_zone_hit(key));
  EXPECT_EQ(key.scan, 1);  // slot 2 before slot 4
  click(17, 25);
  EXPECT_TRUE(click_zone_hit(key));
  EXPECT_EQ(key.scan, 1);  // 12 + 8 - 1 = 19 is the last column of slot 2
  click(20, 25);
  EXPECT_FALSE(click_zone_hit(key));
  click(13, 24);
  EXPECT_FALSE(click_zone_hit(key));
  // A miss also clears the key, so the one from an earlier hit can't linger.
  EXPECT_EQ(key.ascii, 0);
  EXPECT_EQ(key.scan, 0);
  click(10, 25, pc::mouse::kRightButton);  // only the left button hits zones
  EXPECT_FALSE(click_zone_hit(key));
}

TEST_F(MouseZonesTest, SavedSetsComeBackAfterASecondLayer) {
  click_zone_set(1, 1, 25, 5, {13, 28});
  click_zones_save(5);
  click_zones_clear();
  click_zone_set(3, 1, 25, 5, {0, 59});
  ZoneKey key;
  click(2, 25);
  ASSERT_TRUE(click_zone_hit(key));
  EXPECT_EQ(key.scan, 59);
  click_zones_restore(5);
  // No new click is needed: the one at column 2 is tested again, now against the restored zones.
  ASSERT_TRUE(click_zone_hit(key));
  EXPECT_EQ(key.ascii, 13);
  click_zones_discard_all();
  EXPECT_FALSE(click_zone_hit(key));
  click_zones_restore(5);  // discarded: nothing comes back
  EXPECT_FALSE(click_zone_hit(key));
}

TEST_F(MouseZonesTest, GridClickFindsRowThenColumnThenExtraCells) {
  grid_enabled = true;
  grid_rows[0] = 5;
  grid_rows[1] = 7;
  grid_row_count = 2;
  grid_columns[0] = 10;
  grid_columns[1] = 30;
  grid_column_count = 2;
  grid_cell_width = 12;
  grid_extra[0] = {true, 50, 9, 6};
  int col = 0, row = 0;
  bool hit = false;
  click(31, 7);
  grid_click(col, row, hit);
  EXPECT_TRUE(hit);
  EXPECT_EQ(col, 30);
  EXPECT_EQ(row, 7);
  // The cells span 10 to 21 and 30 to 41, so 25 falls in the gap.
  click(25, 5);  // on a grid row but between the cells
  grid_click(col, row, hit);
  EXPECT_FALSE(hit);
  // The extra cell covers columns 50 to 55 of row 9; a hit reports its first column, not the
  // clicked one.
  click(53, 9);
  grid_click(col, row, hit);
  EXPECT_TRUE(hit);
  EXPECT_EQ(col, 50);
  grid_enabled = false;
  grid_click(col, row, hit);
  EXPECT_FALSE(hit);
}

TEST_F(MouseZonesTest, GraphicsCellsFollowTheConsoleRowPitch) {
  pc::Framebuffer& fb = pc::framebuffer();
  fb.active = true;
  fb.cell_width = 8;
  fb.cell_height = 19;
  pc::mouse::set_coordinate_space(640, 480);
  pc::mouse::post_event(100, 455, pc::mouse::kLeftButton);
  // 455 / 19 is 23, so row 24; a pitch of 8 would give 57.
  EXPECT_EQ(ms_row, 455 / 19 + 1);
  EXPECT_EQ(ms_col, 100 / 8 + 1);
  fb.active = false;
}

TEST_F(MouseZonesTest, VersionTextAndAbsentDriver) {
  EXPECT_EQ(ms_version_text(), "8.20");
  pc::mouse::init(false);
  // Run again because presence is taken from the driver at this call.
  ms_init();
  EXPECT_FALSE(ms_present);
  EXPECT_EQ(ms_version_text(), "None");
  EXPECT_TRUE(ms_buttons_up());
  EXPECT_FALSE(ms_event_wait(true));
}

}  // namespace
