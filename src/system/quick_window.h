#pragma once
#include <string_view>

#include "platform/console.h"
#include "tui/screen_boxes.h"

// The calling screen's console window and cursor, kept while the quick edit writes
// anywhere on the screen and given back when it is done.
class WholeScreen {
 public:
  WholeScreen() : kept_(pc::current_window()), x_(pc::wherex()), y_(pc::wherey()) {
    pc::window(1, 1, 80, 25);
  }
  ~WholeScreen() {
    pc::window(kept_.x1, kept_.y1, kept_.x2, kept_.y2);
    pc::gotoxy(x_, y_);
  }
  WholeScreen(const WholeScreen&) = delete;
  WholeScreen& operator=(const WholeScreen&) = delete;

 private:
  pc::WindowRect kept_;
  int x_, y_;
};

// The quick editor's window over the calling screen: 45 text cells wide, at a text
// cell the screen chose. In text mode the screen area under it is saved; in graphics
// mode it is plot window 10 with its pixels stored. Positions inside are window
// columns and rows from 1.
constexpr int kQuickWindowWidth = 45;

struct QuickWindow {
  int col = 1, row = 1;  // screen cell of window cell (1, 1)
  int rows = 9;          // window rows; the last one stays empty
  bool graphics = false;
  SavedArea saved;
  int previous_window = 1;
  int right() const { return col + kQuickWindowWidth - 1; }
  int bottom() const { return row + rows - 1; }
  // The rows the window draws on: the key line's row 25 is never taken.
  int last_drawn_row() const;
};

// Places a window of the given rows at (col, row), moved left or up where it would
// pass the screen's edge or the key line, then saves what lies under it and clears it.
void quick_window_open(QuickWindow& w, int col, int row, int rows);
// Puts the screen under the window back.
void quick_window_close(QuickWindow& w);

void qw_goto(const QuickWindow& w, int wcol, int wrow);
void qw_write(const QuickWindow& w, int wcol, int wrow, std::string_view text);
// Blanks width cells from a window column on.
void qw_blank(const QuickWindow& w, int wcol, int wrow, int width);
// The window's own colour (white text on the graphics screen).
void qw_box_colour();
