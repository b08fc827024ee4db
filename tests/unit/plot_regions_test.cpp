/*
 * Tests saving a plot window's pixels into a numbered slot and painting them back, on a 640 x 480
 * VGA screen. Each case sets a window's edges, marks a few pixels, stores the region, and then
 * changes the screen so that a later restore shows up in the framebuffer. Window k and slot k
 * share their number, so the edges must be set before the store. Error cases first switch off
 * stopping on errors and then read the message text, while memory cases compare the bytes in use
 * or lower the global limit.
 */
#include "graphics/regions.h"

#include <gtest/gtest.h>

#include "graphics/plot_draw.h"
#include "graphics/plot_error.h"
#include "plot_fixture.h"

namespace {

using plot_test::GraphicsFixture;

class RegionsTest : public GraphicsFixture {
 protected:
  void SetUp() override {
    GraphicsFixture::SetUp();
    start("9 2 VGA 640 x 480");
    // The limit is a global that outlives a test, so it is put back both here and in TearDown;
    // otherwise one test's small limit would make later stores fail.
    region_memory_limit = saved_limit_;
  }
  void TearDown() override {
    region_memory_limit = saved_limit_;
    GraphicsFixture::TearDown();
  }
  // Errors come back as a note instead of ending the run, so that what they left can
  // be looked at.
  static void notes_instead_of_stops() {
    stop_on_error = false;
    last_error_text.clear();
  }
  // Returns a copy of the active page, so later drawing does not alter it.
  static std::vector<uint8_t> page() {
    return pc::framebuffer().pages[pc::framebuffer().active_page];
  }
  // Read when the fixture object is constructed, before SetUp or the test body can change the
  // limit.
  size_t saved_limit_ = region_memory_limit;
};

TEST_F(RegionsTest, RestoreShiftedByColumnsAndRows) {
  window_reset(4, 10, 100, 20, 150);  // pixels 80..167, rows 100..150
  pc::gfx::put_pixel(80, 100, 9);
  pc::gfx::put_pixel(167, 150, 10);
  region_store(4);
  pc::gfx::clear_device();
  // The shift is in columns of 8 pixels and in single rows: 80 + 2 * 8 = 96 and 100 + 30 = 130.
  region_restore(4, 2, 30);
  EXPECT_EQ(pixel(96, 130), 9);
  EXPECT_EQ(pixel(183, 180), 10);
  EXPECT_EQ(pixel(80, 100), 0);
  EXPECT_EQ(plot_windows[4].left, 12);
  EXPECT_EQ(plot_windows[4].bottom, 180);
  EXPECT_FALSE(region_slots[4].empty());  // a positive number keeps the slot
}

TEST_F(RegionsTest, RestoringTheSelectedWindowMovesItsMapping) {
  window_reset(2, 10, 100, 20, 150);
  world_define(1, 0, 0, 1, 1);
  world_select(1);
  window_select(2);
  region_store(2);
  region_restore(2, 3, 0);
  // The selected window's working values must follow the stored edges, 10 + 3 = 13, or later
  // drawing would still map to the old place.
  EXPECT_EQ(current_window.left, 13);
}

TEST_F(RegionsTest, ShiftPastTheScreenEdgeIsRefusedAndChangesNothing) {
  window_reset(3, 70, 50, 79, 60);
  pc::gfx::put_pixel(560, 50, 9);
  region_store(3);
  // Colour 4 differs from the stored 9, so a refused restore that still painted would be noticed.
  pc::gfx::put_pixel(560, 50, 4);
  notes_instead_of_stops();
  // The right edge is already column 79, the last one, so a single column is too far.
  region_restore(3, 1, 0);
  EXPECT_EQ(last_error_text, "error # 3 in procedure #16");
  EXPECT_EQ(pixel(560, 50), 4);
  EXPECT_EQ(plot_windows[3].left, 70);
  // The bottom edge would land on row 480, one past the last row, 479.
  region_restore(3, 0, 480 - 60);  // past the bottom
  EXPECT_EQ(last_error_text, "error # 3 in procedure #16");
  region_restore(3, -71, 0);  // past the left
  EXPECT_EQ(last_error_text, "error # 3 in procedure #16");
  EXPECT_EQ(pixel(560, 50), 4);
}

TEST_F(RegionsTest, NegativeNumberRestoresAndReleases) {
  window_reset(3, 0, 0, 5, 5);
  pc::gfx::put_pixel(1, 1, 9);
  region_store(3);
  pc::gfx::clear_device();
  region_restore(-3, 0, 0);
  EXPECT_EQ(pixel(1, 1), 9);
  EXPECT_TRUE(region_slots[3].empty());
  EXPECT_EQ(region_memory_in_use(), 0u);
  notes_instead_of_stops();
  region_restore(3, 0, 0);
  EXPECT_EQ(last_error_text, "error # 2 in procedure #16");
}

TEST_F(RegionsTest, StoringTwiceKeepsOnlyTheSecondImage) {
  window_reset(5, 0, 0, 5, 5);
  pc::gfx::put_pixel(2, 2, 9);
  region_store(5);
  const size_t one = region_memory_in_use();
  // One image's size is the baseline; a second store that kept the first image would double it.
  EXPECT_EQ(one, region_size(5));
  pc::gfx::put_pixel(2, 2, 12);
  region_store(5);
  EXPECT_EQ(region_memory_in_use(), one);
  pc::gfx::clear_device();
  region_restore(5, 0, 0);
  EXPECT_EQ(pixel(2, 2), 12);
}

TEST_F(RegionsTest, DrawnHeaderAddsTenRowsAboveTheWindow) {
  window_reset(6, 0, 40, 10, 80);
  window_select(6);
  window_frame_draw();  // class 4: the top moves to 59
  ASSERT_TRUE(plot_windows[6].header_drawn);
  // The image starts at 59 - 10 = 49 and ends at pixel 10 * 8 + 7 = 87, the last of column 10.
  EXPECT_EQ(region_size(6), pc::gfx::image_size(0, 49, 87, 80));
  EXPECT_GT(region_size(6), pc::gfx::image_size(0, 59, 87, 80));
  screen_enter();
  pc::gfx::put_pixel(3, 49, 9);  // the first row of the allowance
  pc::gfx::put_pixel(3, 48, 9);  // one above it
  screen_leave();
  region_store(6);
  pc::gfx::clear_device();
  region_restore(6, 0, 0);
  EXPECT_EQ(pixel(3, 49), 9);
  EXPECT_EQ(pixel(3, 48), 0);
}

TEST_F(RegionsTest, TooLittleMemoryIsReportedBeforeAnyIsTaken) {
  window_reset(7, 0, 0, 20, 50);
  const uint16_t need = region_size(7);
  region_memory_limit = need;  // the largest free block must be larger than the image
  notes_instead_of_stops();
  region_store(7);
  EXPECT_EQ(last_error_text, "error # 6 in procedure #13");
  EXPECT_TRUE(region_slots[7].empty());
  EXPECT_EQ(region_memory_in_use(), 0u);
  region_memory_limit = need + 1u;
  last_error_text.clear();
  region_store(7);
  EXPECT_TRUE(last_error_text.empty());
  EXPECT_FALSE(region_slots[7].empty());
}

TEST_F(RegionsTest, ImagesBeyondSixteenBitSizesCannotBeStored) {
  // At four bits a pixel, 640 * 480 / 2 gives 153600 bytes, while a 16-bit size ends at 65535.
  window_reset(8, 0, 0, 79, 479);  // the whole 16-colour screen: far over 64 KB
  notes_instead_of_stops();
  region_store(8);
  EXPECT_EQ(last_error_text, "error # 6 in procedure #13");
  EXPECT_TRUE(region_slots[8].empty());
}

TEST_F(RegionsTest, FreeAllEmptiesEverySlot) {
  for (int k : {1, 9, 16}) {
    window_reset(k, 0, 0, 2, 2);
    region_store(k);
  }
  regions_free_all();
  EXPECT_EQ(region_memory_in_use(), 0u);
  for (int k : {1, 9, 16}) EXPECT_EQ(region_slots[k].size, 0);
}

TEST_F(RegionsTest, EveryEntryIntoGraphicsReleasesSlotOne) {
  window_reset(1, 0, 0, 2, 2);
  region_store(1);
  window_reset(2, 0, 0, 2, 2);
  region_store(2);
  graphics_off();
  graphics_on();
  // Only slot 1 is given up on re-entry; slot 2's image outlasts leaving graphics and coming back.
  EXPECT_TRUE(region_slots[1].empty());
  EXPECT_FALSE(region_slots[2].empty());
}

}  // namespace
