#include "platform/frontend/common/display_fit.h"

#include <algorithm>

namespace pc {
namespace {

// A whole multiple is worth its border only when it keeps at least 7/8 of the width
// (2x of 640x480 in a 1440x1080 screen, but not 1x in the 960x720 window).
constexpr int kIntegralShareNum = 7, kIntegralShareDen = 8;

}  // namespace

FitRect fit_frame(int frame_w, int frame_h, int out_w, int out_h) {
  FitRect r;
  if (frame_w <= 0 || frame_h <= 0 || out_w <= 0 || out_h <= 0) return r;
  int w = out_w, h = out_w * 3 / 4;
  if (h > out_h) {
    h = out_h;
    w = out_h * 4 / 3;
  }
  const int scale = std::min(w / frame_w, h / frame_h);
  const bool square_pixels = frame_w * 3 == frame_h * 4;
  if (square_pixels && scale >= 1 &&
      frame_w * scale * kIntegralShareDen >= w * kIntegralShareNum) {
    w = frame_w * scale;
    h = frame_h * scale;
    r.integral = true;
  }
  r.w = w;
  r.h = h;
  r.x = (out_w - w) / 2;
  r.y = (out_h - h) / 2;
  return r;
}

bool output_to_space(const FitRect& r, int out_x, int out_y, int space_w, int space_h, int& x,
                     int& y) {
  if (r.w <= 0 || r.h <= 0 || space_w <= 0 || space_h <= 0) return false;
  const long long dx = std::clamp(out_x - r.x, 0, r.w - 1);
  const long long dy = std::clamp(out_y - r.y, 0, r.h - 1);
  x = static_cast<int>(dx * space_w / r.w);
  y = static_cast<int>(dy * space_h / r.h);
  return true;
}

}  // namespace pc
