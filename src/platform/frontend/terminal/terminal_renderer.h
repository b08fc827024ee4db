#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/frontend/common/plot_cells.h"
#include "platform/frontend/terminal/terminal_frame.h"
#include "platform/frontend/terminal/terminal_layout.h"
#include "platform/frontend/terminal/terminal_style.h"

namespace pc::term {

// Draws frames on the current curses screen. It keeps the frame it drew last and
// sends only the cells that changed since (the curses library then sends only the
// characters that differ on the terminal).
class Renderer {
 public:
  // control_fd: where the terminal's output goes, for the cursor shape.
  Renderer(ColourDepth depth, int control_fd);
  // What the current curses screen can do with colours.
  static ColourDepth detect_depth();

  // Clears the terminal (after a resize, or when it may hold anything) so that the
  // next frame is drawn in full.
  void repaint_all();
  void draw(const TerminalFrame& frame, const Layout& layout);
  // A plot in a grid of layout.columns x layout.rows cells (row by row), no cursor.
  void draw_plot(const std::vector<PlotCell>& cells, const Layout& layout);
  // The notice for a terminal too small for the 80x25 screen.
  void draw_too_small(const Layout& layout);

 private:
  void put_cell(int line, int col, Cell c, bool mono, char32_t unicode = 0);
  short pair_for(short fg, short bg);
  void show_cursor(const TerminalFrame& frame, const Layout& layout);
  // Sets the look through the library; a shape change to send after its output.
  void set_cursor_look(CursorLook look);

  ColourDepth depth_;
  int control_fd_;
  std::string shape_block_, shape_underline_;
  std::string pending_shape_;
  TerminalFrame shown_;
  bool valid_ = false;
  // The plot grid drawn last (empty when the last frame was the 80x25 screen).
  std::vector<PlotCell> plot_shown_;
  Layout plot_layout_;
  std::array<wchar_t, 256> glyphs_{};
  // Colour pairs made so far, by terminal colour (-1..15) of foreground and background.
  std::array<short, 17 * 17> pairs_{};
  int next_pair_ = 1;
  bool cursor_known_ = false;
  CursorLook cursor_shown_ = CursorLook::Hidden;
};

// Splits a message into lines of at most `width` characters at blanks.
std::vector<std::string> wrap_words(const std::string& text, int width);

}  // namespace pc::term
