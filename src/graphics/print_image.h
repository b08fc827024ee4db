#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The graphics screen as a printer sees it: which pixels get a dot, plus the display
// classes that decide band heights, dot doubling and paper positions. The printer
// streams are built from this alone, so they can be made without a screen.
struct PrintImage {
  int width = 0, height = 0;  // maximum x + 1, maximum y + 1
  uint8_t cell_class = 0;     // text cell class 1..4
  uint8_t width_class = 0;    // cell width class 1..2
  std::vector<uint8_t> ink;   // width * height, row by row; 1 where a dot is printed

  PrintImage() = default;
  PrintImage(int w, int h, uint8_t cells, uint8_t widths)
      : width(w), height(h), cell_class(cells), width_class(widths),
        ink(static_cast<std::size_t>(w) * h, 0) {}
  // Off the screen nothing is printed, so partial bands and bytes fill with blanks.
  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           ink[static_cast<std::size_t>(y) * width + x] != 0;
  }
  void set(int x, int y, bool on) { ink[static_cast<std::size_t>(y) * width + x] = on ? 1 : 0; }
};

// What one hard copy asks for.
struct PrintJob {
  bool rotated = false;   // a quarter turn round
  bool inverted = false;  // every data byte complemented
  uint8_t mode = 4;       // dot-matrix bit-image mode; above 7 selects the DeskJet
};

// The screen being shown: a pixel is printed when its colour differs from the current
// background colour. Reads inside the full-screen bracket.
PrintImage print_image_capture();
