/*
 * Draws frames into an offscreen terminal and checks both results: the cells left on the curses
 * screen and the bytes sent out. Each fixture test calls open() first, since it creates the
 * terminal and then the renderer that writes to it; draw() renders one frame and returns its
 * output. printed() reduces that output to text, and drawn_at() reads a cell back from stdscr.
 * Word wrapping is tested separately and needs no terminal.
 */
#include "platform/frontend/terminal/terminal_renderer.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/frontend/terminal/terminal_offscreen.h"

namespace {

using pc::Cell;
using pc::term::CursorLook;
using pc::term::OffscreenTerminal;
using pc::term::Renderer;
using pc::term::TerminalFrame;

// The printed characters of terminal output, without its control sequences.
std::string printed(const std::string& out) {
  std::string s;
  for (size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    if (c == '\033') {
      if (i + 1 < out.size() && out[i + 1] == '[') {  // CSI: up to the final byte
        // Steps over Esc and '[', then over the parameters. The loop's own ++i passes the final
        // byte, so ESC [3;5H leaves nothing behind.
        i += 2;
        while (i < out.size() && !(out[i] >= 0x40 && out[i] <= 0x7E)) ++i;
      } else {
        // Choosing a character set, as in ESC ( B, takes a third byte; other escapes are treated
        // as two bytes long.
        i += (i + 1 < out.size() && (out[i + 1] == '(' || out[i + 1] == ')')) ? 2 : 1;
      }
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      // The unsigned comparison above keeps UTF-8 bytes from 0x80 up, which a signed char would
      // make negative and drop.
      s += c;
    }
  }
  return s;
}

// A cell of the curses screen as the renderer left it.
struct Drawn {
  wchar_t ch;
  short fg, bg;
  bool bold, underline;
};
// Takes line before column, the other way round from TerminalFrame::at().
Drawn drawn_at(int line, int col) {
  cchar_t cc;
  mvwin_wch(stdscr, line, col, &cc);
  wchar_t text[CCHARW_MAX + 1] = {};
  attr_t attrs = 0;
  short pair = 0;
  getcchar(&cc, text, &attrs, &pair, nullptr);
  // -2 is not a colour number, nor the -1 curses uses for a default colour, so a failed pair
  // lookup cannot pass for a real result.
  short fg = -2, bg = -2;
  pair_content(pair, &fg, &bg);
  return Drawn{text[0], fg, bg, (attrs & A_BOLD) != 0, (attrs & A_UNDERLINE) != 0};
}

class RendererTest : public ::testing::Test {
 protected:
  void open(const char* type, int lines, int cols) {
    term_ = std::make_unique<OffscreenTerminal>(type, lines, cols);
    if (!term_->ok()) GTEST_SKIP() << "no terminfo entry " << type << " or no UTF-8 locale";
    renderer_ = std::make_unique<Renderer>(Renderer::detect_depth(), term_->fd());
  }
  std::string draw(const TerminalFrame& f, int lines = 25, int cols = 80) {
    renderer_->draw(f, pc::term::layout_for(lines, cols));
    return term_->take_output();
  }
  // Members are destroyed in reverse order, so the renderer goes before the terminal whose
  // descriptor it was given. Keep this order.
  std::unique_ptr<OffscreenTerminal> term_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(RendererTest, CellsKeepGlyphAndColours) {
  open("xterm-256color", 25, 80);
  TerminalFrame f;
  f.at(0, 0) = Cell{201, 0x1F};  // double-line corner, white on blue
  f.at(1, 0) = Cell{205, 0x1F};
  f.at(5, 3) = Cell{130, 0x4E};  // e-acute, yellow on red
  f.at(6, 3) = Cell{1, 0xF0};    // smiley, black on bright white
  f.at(7, 3) = Cell{'s', 0x08};  // a shadow cell: dark grey on black
  const std::string out = draw(f);
  EXPECT_NE(printed(out).find("╔═"), std::string::npos);
  // The expected colours use the terminal's numbering: PC blue 1 becomes 4, red 4 becomes 1 and
  // yellow 14 becomes 11. Cell (50, 20) was never set and shows the frame's default, a
  // grey-on-black blank.
  const struct {
    int col, row;
    wchar_t ch;
    short fg, bg;
  } cases[] = {
      {0, 0, L'╔', 15, 4}, {1, 0, L'═', 15, 4}, {5, 3, L'é', 11, 1},
      {6, 3, L'☺', 0, 15}, {7, 3, L's', 8, 0},  {50, 20, L' ', 7, 0},
  };
  for (const auto& c : cases) {
    const Drawn d = drawn_at(c.row, c.col);
    EXPECT_EQ(d.ch, c.ch) << c.col << "," << c.row;
    EXPECT_EQ(d.fg, c.fg) << c.col << "," << c.row;
    EXPECT_EQ(d.bg, c.bg) << c.col << "," << c.row;
  }
}

TEST_F(RendererTest, OnlyChangedCellsAreSent) {
  open("xterm-256color", 25, 80);
  TerminalFrame f;
  // Dots and not blanks, because curses need not send blanks to a screen it has just cleared. A
  // dot is also one byte, so the output length equals the number of cells.
  for (Cell& c : f.cells) c = Cell{'.', 0x1E};
  EXPECT_EQ(printed(draw(f)).size(), static_cast<size_t>(pc::kScreenCells));
  EXPECT_EQ(printed(draw(f)), "");  // nothing changed
  f.at(40, 12) = Cell{'X', 0x1E};
  f.at(10, 24).attr = 0x70;  // a new attribute repaints the same character
  // Row 12 is sent before row 24, hence "X" before the repainted dot.
  EXPECT_EQ(printed(draw(f)), "X.");
}

TEST_F(RendererTest, MonochromeFramesUseTheAdapterLooks) {
  open("xterm-256color", 25, 80);
  TerminalFrame f;
  f.mono = true;
  f.at(0, 0) = Cell{'R', 0x70};
  f.at(1, 0) = Cell{'U', 0x01};
  f.at(2, 0) = Cell{'B', 0x0F};
  f.at(3, 0) = Cell{'D', 0x00};  // dark: nothing to see
  draw(f);
  const Drawn r = drawn_at(0, 0), u = drawn_at(0, 1), b = drawn_at(0, 2), d = drawn_at(0, 3);
  // 0x70 is the reverse look, black on grey. 0x01 would be blue on a colour adapter, but here it
  // means grey with an underline.
  EXPECT_EQ(r.fg, 0);
  EXPECT_EQ(r.bg, 7);
  EXPECT_TRUE(u.underline);
  EXPECT_EQ(u.fg, 7);
  EXPECT_EQ(b.fg, 15);
  EXPECT_FALSE(b.underline);
  // The character itself is replaced by a blank, not merely drawn black on black.
  EXPECT_EQ(d.ch, L' ');
}

TEST_F(RendererTest, EightColourTerminalsGetBoldForBrightForegrounds) {
  open("xterm", 25, 80);  // 8 colours
  TerminalFrame f;
  f.at(0, 0) = Cell{'Y', 0x1E};
  draw(f);
  const Drawn y = drawn_at(0, 0);
  // Bright yellow (14) has no number of its own among eight colours, so it becomes plain yellow
  // with bold making up for the intensity.
  EXPECT_EQ(y.fg, COLOR_YELLOW);
  EXPECT_EQ(y.bg, COLOR_BLUE);
  EXPECT_TRUE(y.bold);
}

TEST_F(RendererTest, CursorShapeFollowsTheFrame) {
  open("xterm-256color", 25, 80);
  TerminalFrame f;
  f.cursor = CursorLook::Block;
  // The cursor position counts from 1, unlike the cell coordinates. With no margin around the
  // screen it goes out unchanged, line first: ESC [3;5H.
  f.cursor_col = 5;
  f.cursor_row = 3;
  std::string out = draw(f);
  EXPECT_NE(out.find("\033[1 q"), std::string::npos);  // blinking block
  EXPECT_NE(out.find("\033[3;5H"), std::string::npos);
  f.cursor = CursorLook::Underline;
  EXPECT_NE(draw(f).find("\033[3 q"), std::string::npos);
  f.cursor = CursorLook::Hidden;
  EXPECT_NE(draw(f).find("\033[?25l"), std::string::npos);
}

TEST_F(RendererTest, LargerTerminalsShowTheScreenCentred) {
  open("xterm-256color", 30, 100);
  TerminalFrame f;
  f.at(0, 0) = Cell{'A', 0x07};
  f.at(79, 24) = Cell{'Z', 0x07};
  draw(f, 30, 100);
  // The margins are (30 - 25) / 2 = 2 lines and (100 - 80) / 2 = 10 columns, so the last cell
  // lands at 2 + 24 = 26 and 10 + 79 = 89.
  EXPECT_EQ(drawn_at(2, 10).ch, L'A');
  EXPECT_EQ(drawn_at(26, 89).ch, L'Z');
}

TEST_F(RendererTest, TooSmallTerminalsSayWhatIsNeeded) {
  open("xterm-256color", 20, 60);
  renderer_->draw_too_small(pc::term::layout_for(20, 60));
  std::string text;
  for (int line = 0; line < 20; ++line)
    for (int col = 0; col < 60; ++col) text += static_cast<char>(drawn_at(line, col).ch);
  // Collapse the blanks between the centred lines.
  std::string words;
  // Leading blanks are dropped and each run shrinks to one, so a sentence matches even where it
  // was wrapped onto another line.
  for (char c : text)
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  EXPECT_NE(words.find("at least 80 columns and 25 lines"), std::string::npos) << words;
  EXPECT_NE(words.find("this one has 60 columns and 20 lines"), std::string::npos) << words;
}

TEST(WrapWordsTest, BreaksAtBlanksAndSplitsLongWords) {
  using V = std::vector<std::string>;
  // "make the" has 8 characters, and " window" would bring it to 15, past the width of 10.
  EXPECT_EQ(pc::term::wrap_words("make the window larger", 10), (V{"make the", "window", "larger"}));
  EXPECT_EQ(pc::term::wrap_words("a  b", 10), (V{"a b"}));
  // A word longer than the width is cut into full pieces. The rest, "gh", stands alone because "gh
  // ij" would need 5 columns.
  EXPECT_EQ(pc::term::wrap_words("abcdefgh ij", 3), (V{"abc", "def", "gh", "ij"}));
  // Empty text gives no lines at all, not one empty line.
  EXPECT_EQ(pc::term::wrap_words("", 5), V{});
}

}  // namespace
