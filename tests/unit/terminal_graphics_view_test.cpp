/*
 * Feeds hand-built framebuffers to the graphics views of the terminal front end and inspects what
 * comes out. The braille and sixel tests call compose(), which fills a TerminalFrame. The kitty
 * tests call after_draw() and leave(), which write escape sequences to a descriptor that
 * CapturedOutput backs with a temporary file; the captured commands are then decoded back into RGB
 * bytes so that single pixels can be compared. The pointer test also changes the process-wide
 * mouse state, which it has to switch off again at its end.
 */
#include "platform/frontend/terminal/terminal_graphics_view.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "kitty_commands.h"
#include "platform/mouse.h"
#include "test_env.h"

namespace {

std::string row_text(const pc::term::TerminalFrame& f, int row0) {
  std::string s;
  for (int c = 0; c < pc::kScreenColumns; ++c) s += static_cast<char>(f.at(c, row0).ch);
  return s;
}

// A 640x480 screen: each of the 80x25 cells covers 8 x 19.2 pixels.
pc::Framebuffer vga_screen() {
  pc::Framebuffer fb;
  fb.active = true;
  fb.palette = pc::pc_palette();
  // One page with one byte per pixel, a palette index, addressed as y * 640 + x.
  fb.pages.assign(1, std::vector<uint8_t>(640 * 480, 0));
  // Character 0 marks a cell without text, where the plot may show through. The tests index this
  // layer as row * 80 + column, so they rely on text_cols being 80 by default.
  fb.text_layer.assign(static_cast<size_t>(fb.text_cols) * fb.text_rows, pc::Cell{0, 0});
  return fb;
}

TEST(TerminalGraphicsViewTest, DrawsThePlotInBrailleUnderTheProgramsText) {
  pc::Framebuffer fb = vga_screen();
  // A line across the full width crosses both halves of each cell, so the left and right dot
  // columns are both lit: U+2809 is the pair of top dots.
  for (int x = 0; x < 640; ++x) fb.pages[0][100 * 640 + x] = 14;  // a yellow axis
  // The key line the program wrote on the graphics screen, in colour 15 (the layer's
  // attributes may carry a background nibble, which graphics text does not draw).
  const std::string key_line = "F10 Menu";
  for (size_t i = 0; i < key_line.size(); ++i)
    fb.text_layer[24 * 80 + 2 + i] = pc::Cell{static_cast<uint8_t>(key_line[i]), 0x7F};
  fb.text_layer[5 * 80 + 10] = pc::Cell{'x', 0x0C};  // text on the axis row wins
  pc::term::TerminalFrame f;
  // Starts from a visible cursor, so that the Hidden check below proves compose() changed it.
  f.cursor = pc::term::CursorLook::Block;
  pc::term::make_graphics_view()->compose(fb, f);
  EXPECT_EQ(row_text(f, 24).substr(2, key_line.size()), key_line);
  // 0x7F loses its background nibble 7 and keeps foreground 15.
  EXPECT_EQ(f.at(2, 24).attr, 0x0F);
  // Code point 0 means that the cell shows its code-page character and not a braille pattern.
  EXPECT_EQ(f.unicode_at(2, 24), 0u);
  // Pixel row 100 is in cell row 5 (96..115), its dot row (100 - 96) * 4 / 19 = 0.
  EXPECT_EQ(f.unicode_at(0, 5), U'\u2809');
  EXPECT_EQ(f.at(0, 5).attr, 0x0E);
  EXPECT_EQ(f.at(10, 5).ch, 'x');
  EXPECT_EQ(f.unicode_at(10, 5), 0u);
  EXPECT_EQ(f.unicode_at(0, 6), 0u);  // nothing drawn below
  EXPECT_EQ(f.cursor, pc::term::CursorLook::Hidden);
  EXPECT_FALSE(f.mono);
}

}  // namespace

namespace {

// The order of precedence: an explicit setting wins even inside tmux, then tmux rules images out,
// then either a kitty TERM or a kitty window id selects Kitty, and Braille is what remains.
TEST(TerminalGraphicsViewTest, PlotStyleFromTheSettingOrTheTerminalsVariables) {
  struct Case {
    const char *setting, *term, *kitty_window, *tmux;
    pc::term::PlotStyle want;
  };
  using pc::term::PlotStyle;
  // Not a terminal here: nobody answers the sixel question, so the rest is braille.
  const Case cases[] = {
      {nullptr, "xterm-256color", nullptr, nullptr, PlotStyle::Braille},
      {nullptr, "xterm-kitty", nullptr, nullptr, PlotStyle::Kitty},
      {nullptr, "xterm-256color", "3", nullptr, PlotStyle::Kitty},
      // tmux keeps the outer terminal's variables but not its images.
      {nullptr, "tmux-256color", "3", "/tmp/tmux-0/default,1,0", PlotStyle::Braille},
      {nullptr, "xterm-kitty", nullptr, "/tmp/tmux-0/default,1,0", PlotStyle::Braille},
      {"braille", "xterm-kitty", "3", nullptr, PlotStyle::Braille},
      {"sixel", "xterm-kitty", nullptr, nullptr, PlotStyle::Sixel},
      {"kitty", "tmux-256color", nullptr, "/tmp/tmux-0/default,1,0", PlotStyle::Kitty},
  };
  for (const Case& c : cases) {
    // A new ScopedEnv for each case restores the old values at the end of the iteration, so no
    // case sees the variables of the one before.
    test_env::ScopedEnv env;
    env.set("KOVAL_TERMINAL_GRAPHICS", c.setting);
    env.set("TERM", c.term);
    env.set("KITTY_WINDOW_ID", c.kitty_window);
    env.set("TMUX", c.tmux);
    // GNU screen sets STY; removing it keeps a test run started inside screen from influencing the
    // choice.
    env.set("STY", nullptr);
    EXPECT_EQ(pc::term::choose_plot_style(), c.want)
        << (c.setting ? c.setting : "-") << " " << c.term << " " << (c.kitty_window ? "kitty" : "")
        << " " << (c.tmux ? "tmux" : "");
  }
}

TEST(TerminalGraphicsViewTest, SixelViewLeavesTheCellsBlank) {
  pc::Framebuffer fb;
  fb.active = true;
  // The layer is full of 'x', so a blank cell in the frame proves that this view does not copy the
  // text into it.
  fb.text_layer.assign(80 * 25, pc::Cell{'x', 0x0F});
  pc::term::TerminalFrame f;
  pc::term::make_graphics_view(pc::term::PlotStyle::Sixel)->compose(fb, f);
  EXPECT_EQ(f.at(0, 0), (pc::Cell{' ', 0x00}));
  EXPECT_EQ(f.cursor, pc::term::CursorLook::Hidden);
}

}  // namespace

namespace {

// What a view writes to the terminal, caught in a temporary file.
class CapturedOutput {
 public:
  CapturedOutput() : file_(std::tmpfile()) {}
  ~CapturedOutput() { std::fclose(file_); }
  // The views write through this descriptor while take() reads through stdio; both use the same
  // open file and so the same file offset.
  int fd() const { return fileno(file_); }
  // Returns what was written since the previous call and empties the file, so each result covers
  // one step of a test.
  std::string take() {
    std::string s;
    std::fflush(file_);
    std::rewind(file_);
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) s.append(buf, n);
    // The offset must go back as well as the length: after truncation alone, the next write would
    // start at the old end and leave a gap of zero bytes before it.
    std::rewind(file_);
    if (ftruncate(fd(), 0) != 0) ADD_FAILURE() << "cannot empty the capture file";
    return s;
  }

 private:
  std::FILE* file_;
};

// The RGB bytes of the image in one kitty show command stream.
std::vector<uint8_t> shown_pixels(const std::vector<kitty_test::Command>& cmds, size_t bytes) {
  // The image may be spread over several commands. Continuation chunks have no "a" key and the
  // first has "T", so delete commands ("d") are passed over. The base64 text is joined before
  // decoding.
  std::string payload;
  for (const auto& c : cmds)
    if (c.keys.count("a") == 0 || c.keys.at("a") == "T") payload += c.payload;
  const std::vector<uint8_t> packed = kitty_test::base64_decode(payload);
  // The caller gives the expected unpacked size, 640 * 480 * 3 for a full screen. A larger image
  // makes uncompress() fail instead of overrunning the vector, and a smaller one is caught by the
  // size check.
  std::vector<uint8_t> pixels(bytes);
  uLongf size = pixels.size();
  EXPECT_EQ(uncompress(pixels.data(), &size, packed.data(), packed.size()), Z_OK);
  EXPECT_EQ(size, bytes);
  return pixels;
}

TEST(TerminalGraphicsViewTest, KittyViewReplacesItsImageAndTakesItAway) {
  pc::Framebuffer fb = vga_screen();
  fb.pages[0][50 * 640 + 70] = 14;
  auto view = pc::term::make_graphics_view(pc::term::PlotStyle::Kitty);
  EXPECT_TRUE(view->shows_pixels());
  CapturedOutput out;
  const pc::term::Layout layout = pc::term::layout_for(30, 100);  // screen at line 3, column 11

  view->after_draw(fb, layout, out.fd());
  const std::string first = out.take();
  EXPECT_EQ(first.rfind("\0337\033[3;11H\033_G", 0), 0u) << "cursor saved and moved first";
  const auto shown1 = kitty_test::split_commands(first, false);
  ASSERT_FALSE(shown1.empty());
  const std::string id1 = shown1[0].keys.at("i");
  EXPECT_EQ(shown1[0].keys.at("c"), "80");
  EXPECT_EQ(shown1[0].keys.at("r"), "25");
  EXPECT_EQ(shown1.back().keys.count("d"), 0u) << "nothing to delete yet";
  const std::vector<uint8_t> px = shown_pixels(shown1, 640 * 480 * 3);
  // Pixel (70, 50) is number 50 * 640 + 70 = 32070, so its three bytes start at 96210.
  const size_t yellow = (50 * 640 + 70) * 3;
  EXPECT_EQ(std::vector<uint8_t>(px.begin() + yellow, px.begin() + yellow + 3),
            (std::vector<uint8_t>{0xFF, 0xFF, 0x55}));

  view->after_draw(fb, layout, out.fd());
  const auto shown2 = kitty_test::split_commands(out.take(), false);
  ASSERT_GE(shown2.size(), 2u);
  const std::string id2 = shown2[0].keys.at("i");
  EXPECT_NE(id2, id1);
  // The delete command comes after the new image, so the old one stays up until its replacement
  // has been sent. Capital "I" also frees the stored image data, and q=2 keeps the terminal from
  // sending replies that would arrive as input.
  EXPECT_EQ(shown2.back().keys, (std::map<std::string, std::string>{
                                    {"a", "d"}, {"d", "I"}, {"i", id1}, {"q", "2"}}));

  view->leave(out.fd());
  const auto gone = kitty_test::split_commands(out.take());
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].keys.at("a"), "d");
  EXPECT_EQ(gone[0].keys.at("i"), id2);
  view->leave(out.fd());
  EXPECT_EQ(out.take(), "") << "nothing left to take away";
}

TEST(TerminalGraphicsViewTest, KittyViewDrawsThePointerIntoTheImage) {
  pc::Framebuffer fb = vga_screen();
  pc::mouse::init(true);
  pc::mouse::set_coordinate_space(640, 480);
  uint16_t masks[32] = {};
  // The first 16 words are ANDed with the picture, and all ones leave it as it is. The last 16 are
  // XORed, so a set bit turns black (0) into white (15).
  for (int i = 0; i < 16; ++i) masks[i] = 0xFFFF;
  masks[16] = 0x8000;  // one pixel at the hot spot flips
  pc::mouse::set_graphics_cursor(0, 0, masks);
  pc::mouse::move_to(200, 100);
  pc::mouse::show();
  auto view = pc::term::make_graphics_view(pc::term::PlotStyle::Kitty);
  CapturedOutput out;
  view->after_draw(fb, pc::term::layout_for(25, 80), out.fd());
  const std::vector<uint8_t> px =
      shown_pixels(kitty_test::split_commands(out.take(), false), 640 * 480 * 3);
  const size_t at = (100 * 640 + 200) * 3;
  EXPECT_EQ(std::vector<uint8_t>(px.begin() + at, px.begin() + at + 6),
            (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0, 0, 0}))
      << "white under the hot spot, black beside it";
  // The mouse state outlives this test; without this, a later one could find the pointer in its
  // image.
  pc::mouse::init(false);
}

}  // namespace
