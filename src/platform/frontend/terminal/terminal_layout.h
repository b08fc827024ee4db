#pragma once

namespace pc::term {

// Where the PC screen sits in a terminal of a given size: centred when the terminal is
// larger; `fits` is false when it is too small to show the whole screen. The picture
// is the 80x25 text screen, or a plot in a grid of `columns` x `rows` cells.
struct Layout {
  bool fits = false;
  int top = 0, left = 0;  // terminal line and column of the PC screen's top-left cell
  int lines = 0, cols = 0;
  int columns = 80, rows = 25;  // the picture's cells
  bool operator==(const Layout&) const = default;
};

Layout layout_for(int lines, int cols);
// A plot drawn in the terminal's own cells uses as many of them as the terminal has,
// in the text screen's proportions (80:25), centred: a larger terminal gives a finer
// plot. The same as layout_for on an 80x25 terminal.
Layout plot_layout_for(int lines, int cols);

}  // namespace pc::term
