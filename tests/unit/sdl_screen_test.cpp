// The window's picture as SDL draws it, under SDL's display-less driver.
#if __has_include(<SDL2/SDL.h>)
#include "platform/frontend/sdl/sdl_screen.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "test_env.h"

namespace {

// Colours are 0xRRGGBB.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000AA;

class SdlScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its video driver during initialisation, so the variable must be set first.
    env_.set("SDL_VIDEODRIVER", "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    // The window depends on the video subsystem, so it is closed before that is shut down.
    screen_.close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // A blue 640x480 frame with a red top-left and a green bottom-right pixel.
  static pc::ComposedFrame marked_frame() {
    pc::ComposedFrame f;
    f.width = 640;
    f.height = 480;
    f.rgb.assign(640 * 480, kBlue);
    f.rgb.front() = kRed;
    f.rgb.back() = kGreen;
    return f;
  }
  // Rows lie one after another, so y counts whole widths. Valid only once a present call has
  // filled the picture.
  uint32_t px(int x, int y) const { return shown_.rgb[static_cast<size_t>(y) * shown_.width + x]; }

  test_env::ScopedEnv env_;
  pc::SdlScreen screen_;
  pc::ComposedFrame shown_;
};

// 1280 by 960 is twice the frame, so source pixel (639, 479) covers 1278..1279 by 958..959 and its
// neighbours keep their own colour, with no blending.
TEST_F(SdlScreenTest, AWholeMultipleShowsEveryPixelAsASharpBlock) {
  ASSERT_TRUE(screen_.open("test", 1280, 960));
  screen_.present(marked_frame(), &shown_);
  ASSERT_EQ(shown_.width, 1280);
  ASSERT_EQ(shown_.rgb.size(), 1280u * 960u);
  EXPECT_EQ(px(0, 0), kRed);
  EXPECT_EQ(px(1, 1), kRed);
  EXPECT_EQ(px(2, 0), kBlue);
  EXPECT_EQ(px(0, 2), kBlue);
  EXPECT_EQ(px(1278, 958), kGreen);
  EXPECT_EQ(px(1279, 959), kGreen);
  EXPECT_EQ(px(1277, 959), kBlue);
}

TEST_F(SdlScreenTest, AWiderWindowCentresThe43PictureBetweenBlackBars) {
  ASSERT_TRUE(screen_.open("test", 1000, 720));
  screen_.present(marked_frame(), &shown_);
  ASSERT_EQ(shown_.width, 1000);
  // At height 720 a 4:3 picture is 960 wide, leaving (1000 - 960) / 2 = 20 columns each side:
  // 0..19 and 980..999.
  EXPECT_EQ(px(19, 360), 0x000000u);
  EXPECT_EQ(px(980, 360), 0x000000u);
  EXPECT_EQ(px(500, 360), kBlue);
  EXPECT_EQ(screen_.picture_for(640, 480), (pc::FitRect{20, 0, 960, 720, false}));
  int ox, oy;
  screen_.window_to_output(500, 300, ox, oy);  // no high-density scaling here
  EXPECT_EQ(ox, 500);
  EXPECT_EQ(oy, 300);
}

}  // namespace
#endif
