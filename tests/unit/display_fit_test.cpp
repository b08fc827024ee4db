#include "platform/frontend/common/display_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayFitTest, FramesFillTheLargest43PictureAndStayCrispAtWholeMultiples) {
  struct Case {
    int fw, fh, ow, oh;
    pc::FitRect want;
  };
  const Case cases[] = {
      // The first window: the plot fills it, as the text screen does.
      {640, 480, 960, 720, {0, 0, 960, 720, false}},
      {640, 480, 1280, 960, {0, 0, 1280, 960, true}},
      // Full screen 1920x1080: the 1440x1080 picture, or 2x with a thin border.
      {640, 480, 1920, 1080, {320, 60, 1280, 960, true}},
      // 1x would leave more than an eighth empty.
      {640, 480, 1366, 768, {171, 0, 1024, 768, false}},
      {640, 480, 600, 400, {33, 0, 533, 400, false}},
      {640, 480, 1000, 720, {20, 0, 960, 720, false}},
      {640, 480, 960, 1000, {0, 140, 960, 720, false}},
      // Not square pixels on the tube: always stretched to the 4:3 picture.
      {720, 400, 960, 720, {0, 0, 960, 720, false}},
      {720, 400, 1440, 1080, {0, 0, 1440, 1080, false}},
      {640, 350, 1280, 960, {0, 0, 1280, 960, false}},
      {640, 200, 640, 480, {0, 0, 640, 480, false}},
      {640, 480, 0, 0, {}},
      {0, 0, 960, 720, {}},
  };
  for (const Case& c : cases) {
    const pc::FitRect r = pc::fit_frame(c.fw, c.fh, c.ow, c.oh);
    EXPECT_EQ(r, c.want) << c.fw << "x" << c.fh << " in " << c.ow << "x" << c.oh << ": got " << r.x
                         << "," << r.y << " " << r.w << "x" << r.h << (r.integral ? " whole" : "");
  }
}

TEST(DisplayFitTest, WindowPositionsMapOntoThePictureAndHoldToItsEdges) {
  const pc::FitRect r{20, 0, 960, 720, false};
  struct Case {
    int ox, oy, x, y;
  };
  const Case cases[] = {
      {20, 0, 0, 0},        {979, 719, 639, 479}, {500, 360, 320, 240},
      {21, 1, 0, 0},        {22, 2, 1, 1},        // 1.5 window pixels a screen pixel
      {5, 800, 0, 479},     {2000, -3, 639, 0},   // beside the picture: its edge
  };
  for (const Case& c : cases) {
    int x = -1, y = -1;
    ASSERT_TRUE(pc::output_to_space(r, c.ox, c.oy, 640, 480, x, y));
    EXPECT_EQ(x, c.x) << c.ox << "," << c.oy;
    EXPECT_EQ(y, c.y) << c.ox << "," << c.oy;
  }
  int x, y;
  EXPECT_FALSE(pc::output_to_space(pc::FitRect{}, 10, 10, 640, 480, x, y));
}

}  // namespace
