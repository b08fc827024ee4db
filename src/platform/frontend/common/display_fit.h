#pragma once

namespace pc {

// Where a composed frame goes in an output area (a window), in output pixels.
struct FitRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool integral = false;  // a whole multiple of the frame: sample the nearest pixel
  bool operator==(const FitRect&) const = default;
};

// The PC showed every mode on a 4:3 tube: the frame fills the largest 4:3 rectangle
// that fits, centred. A 4:3 frame goes at a whole multiple of its size instead where
// that fills nearly as much (kIntegralShare of the width), so its pixels stay crisp;
// a frame of another shape (720x400 text, 640x350) has no square pixels to keep.
FitRect fit_frame(int frame_w, int frame_h, int out_w, int out_h);

// An output pixel as a position in a space_w x space_h coordinate space laid over the
// rectangle; positions beside it are held to its edge. False for an empty rectangle.
bool output_to_space(const FitRect& r, int out_x, int out_y, int space_w, int space_h, int& x,
                     int& y);

}  // namespace pc
