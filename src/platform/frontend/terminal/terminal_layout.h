#pragma once

namespace pc::term {

// Where the 80x25 PC screen sits in a terminal of a given size: centred when the
// terminal is larger; `fits` is false when it is too small to show the whole screen.
struct Layout {
  bool fits = false;
  int top = 0, left = 0;  // terminal line and column of the PC screen's top-left cell
  int lines = 0, cols = 0;
  bool operator==(const Layout&) const = default;
};

Layout layout_for(int lines, int cols);

}  // namespace pc::term
