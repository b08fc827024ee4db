#include "platform/frontend/terminal/terminal_renderer.h"

#include <curses.h>

#include <cwchar>
#include <sstream>

#include "platform/cp437.h"
#include "platform/frontend/terminal/terminal_control.h"

namespace pc::term {
namespace {

// DECSCUSR shapes: blinking block and blinking underline, as the PC cursor blinks.
constexpr int kShapeBlock = 1, kShapeUnderline = 3;

// Shown for a code-page character the terminal's locale cannot draw one cell wide.
constexpr wchar_t kUndrawable = L'?';

int pair_index(short fg, short bg) { return (fg + 1) * 17 + (bg + 1); }

}  // namespace

std::vector<std::string> wrap_words(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  width = std::max(width, 1);
  while (words >> word) {
    while (static_cast<int>(word.size()) > width) {  // a word longer than the line
      if (!line.empty()) lines.push_back(std::move(line)), line.clear();
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (word.empty()) continue;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width)
      lines.push_back(std::move(line)), line.clear();
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

Renderer::Renderer(ColourDepth depth, int control_fd)
    : depth_(depth),
      control_fd_(control_fd),
      shape_block_(capability("Ss", kShapeBlock)),
      shape_underline_(capability("Ss", kShapeUnderline)) {
  for (int i = 0; i < 256; ++i) {
    const wchar_t w = static_cast<wchar_t>(cp437_to_unicode(static_cast<uint8_t>(i)));
    glyphs_[i] = wcwidth(w) == 1 ? w : kUndrawable;
  }
  pairs_.fill(-1);
}

ColourDepth Renderer::detect_depth() {
  if (!has_colors()) return ColourDepth::None;
  return COLORS >= 16 ? ColourDepth::Sixteen : ColourDepth::Eight;
}

short Renderer::pair_for(short fg, short bg) {
  // Pair 0 is light grey on black once colours are started.
  if (fg == COLOR_WHITE && bg == COLOR_BLACK) return 0;
  short& slot = pairs_[pair_index(fg, bg)];
  if (slot >= 0) return slot;
  if (next_pair_ < COLOR_PAIRS && init_pair(static_cast<short>(next_pair_), fg, bg) == OK) {
    slot = static_cast<short>(next_pair_++);
    return slot;
  }
  // Out of pairs: the normal-intensity colours still tell the cells apart.
  slot = (fg > 7 || bg > 7) ? pair_for(fg > 7 ? fg - 8 : fg, bg > 7 ? bg - 8 : bg) : 0;
  return slot;
}

void Renderer::put_cell(int line, int col, Cell c, bool mono, char32_t unicode) {
  const CellStyle cs = mono ? mono_adapter_style(c.attr) : colour_adapter_style(c.attr);
  const TermStyle ts = term_style(cs, depth_);
  attr_t a = A_NORMAL;
  if (ts.bold) a |= A_BOLD;
  if (ts.reverse) a |= A_REVERSE;
  if (ts.underline) a |= A_UNDERLINE;
  const short pair = depth_ == ColourDepth::None ? 0 : pair_for(ts.fg, ts.bg);
  // A glyph in its own background colour shows nothing; a blank says so in any terminal.
  const bool invisible = cs.fg == cs.bg && !cs.underline;
  const wchar_t glyph = unicode != 0 ? static_cast<wchar_t>(unicode) : glyphs_[c.ch];
  const wchar_t text[2] = {invisible ? L' ' : glyph, 0};
  cchar_t cc;
  setcchar(&cc, text, a, pair, nullptr);
  // The bottom-right cell of the terminal reports an error (the cursor cannot move
  // on) but is drawn.
  mvwadd_wch(stdscr, line, col, &cc);
}

void Renderer::set_cursor_look(CursorLook look) {
  if (cursor_known_ && look == cursor_shown_) return;
  cursor_known_ = true;
  cursor_shown_ = look;
  if (look == CursorLook::Hidden) {
    curs_set(0);
    return;
  }
  const std::string& shape = look == CursorLook::Block ? shape_block_ : shape_underline_;
  if (!shape.empty()) {
    curs_set(1);
    pending_shape_ = shape;
  } else {
    // Without shapes, the "very visible" cursor is the nearest to a block.
    curs_set(look == CursorLook::Block ? 2 : 1);
  }
}

void Renderer::show_cursor(const TerminalFrame& frame, const Layout& layout) {
  set_cursor_look(frame.cursor);
  if (frame.cursor != CursorLook::Hidden)
    wmove(stdscr, layout.top + frame.cursor_row - 1, layout.left + frame.cursor_col - 1);
}

void Renderer::repaint_all() {
  wclear(stdscr);
  valid_ = false;
  cursor_known_ = false;  // the shape may have been reset along with the screen
}

void Renderer::draw(const TerminalFrame& frame, const Layout& layout) {
  const DirtyRows dirty = valid_ ? diff_frames(shown_, frame) : all_dirty();
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = dirty[r].first; c <= dirty[r].last; ++c)
      put_cell(layout.top + r, layout.left + c, frame.at(c, r), frame.mono, frame.unicode_at(c, r));
  shown_ = frame;
  valid_ = true;
  show_cursor(frame, layout);
  wnoutrefresh(stdscr);
  doupdate();
  if (!pending_shape_.empty()) {
    write_control(control_fd_, pending_shape_);
    pending_shape_.clear();
  }
}

void Renderer::draw_too_small(const Layout& layout) {
  std::ostringstream msg;
  msg << "This program needs a terminal of at least " << kScreenColumns << " columns and "
      << kScreenRows << " lines; this one has " << layout.cols << " columns and " << layout.lines
      << " lines. Please make it larger (Ctrl+C ends the program).";
  werase(stdscr);
  const std::vector<std::string> lines = wrap_words(msg.str(), layout.cols);
  const int first = std::max(0, (layout.lines - static_cast<int>(lines.size())) / 2);
  for (size_t i = 0; i < lines.size() && first + static_cast<int>(i) < layout.lines; ++i) {
    const int col = std::max(0, (layout.cols - static_cast<int>(lines[i].size())) / 2);
    mvwaddnstr(stdscr, first + static_cast<int>(i), col, lines[i].c_str(), layout.cols - col);
  }
  set_cursor_look(CursorLook::Hidden);
  wnoutrefresh(stdscr);
  doupdate();
  valid_ = false;
}

}  // namespace pc::term
