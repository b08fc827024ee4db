#include "platform/frontend/common/frame_compose.h"

#include <gtest/gtest.h>

#include "platform/framebuffer.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace {

constexpr uint32_t kBlue = 0x0000AA, kYellow = 0xFFFF55, kWhite = 0xFFFFFF;

class FrameComposeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::bios_set_video_mode(3);
    pc::bios_set_cursor_shape(0x20, 0);  // hidden unless a test shows it
    pc::mouse::init(false);
    // A font whose every glyph row is 10000001: only the outer columns are lit.
    font_.rows.fill(0x81);
    font_.loaded = true;
  }
  uint32_t px(int x, int y) const { return frame_.rgb[static_cast<size_t>(y) * frame_.width + x]; }
  pc::TextFont font_;
  pc::ComposedFrame frame_;
};

TEST_F(FrameComposeTest, NinthColumnRepeatsOnlyForLineCharacters) {
  pc::cell_put(1, 1, {'A', 0x1E});
  pc::cell_put(2, 1, {196, 0x1E});  // a horizontal line character
  pc::compose_text(font_, false, frame_);
  ASSERT_EQ(frame_.width, 720);
  ASSERT_EQ(frame_.height, 400);
  EXPECT_EQ(px(0, 0), kYellow);  // glyph column 1
  EXPECT_EQ(px(1, 0), kBlue);
  EXPECT_EQ(px(7, 0), kYellow);  // glyph column 8
  EXPECT_EQ(px(8, 0), kBlue);    // ninth column blank for 'A'
  EXPECT_EQ(px(9 + 8, 0), kYellow);  // ... and lit for character 196
}

TEST_F(FrameComposeTest, CursorShapeIsScaledToTheCell) {
  pc::cell_put(3, 2, {' ', 0x1E});
  pc::bios_set_cursor_position(0, 1, 2);
  pc::bios_set_cursor_shape(6, 7);  // underline of an 8-line cell: rows 12..15 of 16
  pc::compose_text(font_, true, frame_);
  const int x = 2 * 9 + 3, y0 = 16;
  EXPECT_EQ(px(x, y0 + 11), kBlue);
  EXPECT_EQ(px(x, y0 + 12), kYellow);
  EXPECT_EQ(px(x, y0 + 15), kYellow);
  pc::compose_text(font_, false, frame_);  // the off phase of the blink
  EXPECT_EQ(px(x, y0 + 12), kBlue);
}

// The window redraws for the blink only when the cursor shows; a hidden cursor, or one
// parked off the screen, must not cost a redraw twice a second.
TEST_F(FrameComposeTest, CursorShowsOnlyWhenVisibleAndOnTheScreen) {
  struct Case {
    const char* what;
    int row0, col0, start_line, end_line;
    bool shown;
  };
  const Case cases[] = {
      {"underline at the top left", 0, 0, 6, 7, true},
      {"block at the bottom right", 24, 79, 0, 7, true},
      {"hidden by start line 0x20", 5, 5, 0x20, 0, false},
      {"hidden by start below end", 5, 5, 7, 6, false},
      {"below the last row", 25, 0, 6, 7, false},
      {"past the last column", 0, 80, 6, 7, false},
  };
  for (const Case& c : cases) {
    pc::bios_set_cursor_position(0, c.row0, c.col0);
    pc::bios_set_cursor_shape(c.start_line, c.end_line);
    EXPECT_EQ(pc::text_cursor_shown(), c.shown) << c.what;
  }
}

TEST_F(FrameComposeTest, MonochromeAdapterLooks) {
  struct Case {
    uint8_t attr;
    uint32_t fg, bg;
    bool underline;
  };
  const Case cases[] = {
      {0x07, 0xAAAAAA, 0x000000, false}, {0x0F, kWhite, 0x000000, false},
      {0x70, 0x000000, 0xAAAAAA, false}, {0x01, 0xAAAAAA, 0x000000, true},
      {0x00, 0x000000, 0x000000, false}, {0x1E, kWhite, 0x000000, false},
  };
  for (const auto& c : cases) {
    pc::MonoLook m = pc::mono_look(c.attr);
    EXPECT_EQ(m.fg, c.fg) << int(c.attr);
    EXPECT_EQ(m.bg, c.bg) << int(c.attr);
    EXPECT_EQ(m.underline, c.underline) << int(c.attr);
  }
}

TEST_F(FrameComposeTest, TextPointerInvertsItsCell) {
  pc::mouse::init(true);
  pc::mouse::set_coordinate_space(640, 200);
  pc::mouse::show();
  pc::mouse::move_to(8 * 4, 8 * 2);  // column 5, row 3
  pc::cell_put(5, 3, {' ', 0x1E});
  pc::compose_text(font_, false, frame_);
  EXPECT_EQ(px(4 * 9 + 3, 2 * 16 + 3), kBlue ^ 0xFFFFFF);
  EXPECT_EQ(px(3 * 9 + 3, 2 * 16 + 3), 0x000000);  // neighbour untouched (attr 07 blank)
}

TEST_F(FrameComposeTest, GraphicsPointerUsesTheDriverMasks) {
  pc::Framebuffer& fb = pc::framebuffer();
  fb.width = 64;
  fb.height = 32;
  fb.palette = pc::pc_palette();
  fb.pages.assign(1, std::vector<uint8_t>(64 * 32, 1));  // all blue
  fb.active_page = fb.visual_page = 0;
  pc::mouse::init(true);
  pc::mouse::set_coordinate_space(64, 32);
  uint16_t masks[32] = {};
  for (int i = 0; i < 16; ++i) masks[i] = 0xFFFF;  // keep the screen ...
  masks[16] = 0x8000;                              // ... and invert one pixel
  masks[0] = 0x7FFF;                               // after clearing it
  pc::mouse::set_graphics_cursor(0, 0, masks);
  pc::mouse::move_to(10, 5);
  pc::mouse::show();
  pc::compose_graphics(frame_);
  EXPECT_EQ(px(10, 5), kWhite);  // cleared to black, then inverted
  EXPECT_EQ(px(11, 5), kBlue);
  pc::mouse::hide();
  pc::compose_graphics(frame_);
  EXPECT_EQ(px(10, 5), kBlue);
  fb.pages.clear();
  fb.active = false;
}

TEST_F(FrameComposeTest, GraphicsPointerFlipsTheColourNumber) {
  // The driver XORs the colour bits: colour c under a set cursor bit shows colour
  // c ^ (colours - 1), which is not the RGB inverse (brown 6 becomes light blue 9).
  struct Case {
    int colours;
    uint8_t under;
    bool screen_bit, cursor_bit;
    uint8_t shown;
  };
  const Case cases[] = {
      {16, 6, true, true, 9},    {16, 1, true, true, 14}, {16, 12, false, false, 0},
      {16, 12, false, true, 15}, {16, 12, true, false, 12}, {2, 1, true, true, 0},
      {2, 0, false, true, 1},
  };
  pc::Framebuffer& fb = pc::framebuffer();
  fb.width = 32;
  fb.height = 16;
  fb.palette = pc::pc_palette();
  fb.active_page = fb.visual_page = 0;
  pc::mouse::init(true);
  pc::mouse::set_coordinate_space(32, 16);
  for (const Case& c : cases) {
    fb.colours = c.colours;
    fb.pages.assign(1, std::vector<uint8_t>(32 * 16, c.under));
    uint16_t masks[32] = {};
    masks[0] = c.screen_bit ? 0x8000 : 0;
    masks[16] = c.cursor_bit ? 0x8000 : 0;
    for (int i = 1; i < 16; ++i) masks[i] = 0xFFFF;
    masks[0] |= 0x7FFF;  // the rest of the top row keeps the screen
    pc::mouse::set_graphics_cursor(0, 0, masks);
    pc::mouse::move_to(3, 2);
    pc::mouse::show();
    pc::IndexedFrame indexed;
    pc::compose_graphics_indexed(indexed);
    pc::compose_graphics(frame_);
    const size_t at = 2 * 32 + 3;
    EXPECT_EQ(indexed.px[at], c.shown) << c.colours << " colours, under " << int(c.under);
    EXPECT_EQ(frame_.rgb[at], fb.palette[c.shown]) << int(c.under);
    EXPECT_EQ(indexed.px[at + 1], c.under) << "beside the pointer's one pixel";
    pc::mouse::hide();
  }
  fb.pages.clear();
  fb.colours = 16;
}

}  // namespace
