// A plot on each kind of screen, printed in both printer languages, upright and rotated,
// and decoded back: the printer's dots are the screen's foreground pixels, placed as the
// paper layout of each language puts them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics/print_escp.h"
#include "graphics/print_pcl.h"
#include "plot_fixture.h"
#include "printout/paper.h"
#include "printout/print_language.h"

namespace {

struct Adapter {
  const char* selection;
  int width, height;
  uint8_t cell_class, width_class;
};
// One adapter of each text cell class, and the one with 9-pixel cells.
const Adapter kAdapters[] = {
    {"1 4 CGA 640 x 200", 640, 200, 1, 1},  {"3 1 EGA 640 x 350", 640, 350, 2, 1},
    {"8 5 ATT 640 x 400", 640, 400, 3, 1},  {"9 2 VGA 640 x 480", 640, 480, 4, 1},
    {"7 0 HERC 720 x 348", 720, 348, 2, 2},
};

// The mode the plot screens pass.
uint8_t screen_mode(const Adapter& a, bool rotated) {
  if (rotated) return a.cell_class == 2 ? 6 : a.cell_class == 4 ? 5 : 1;
  return a.width_class == 2 ? 6 : 4;
}

// A run of the program sets its adapter once, so each adapter has a run of its own.
class PrintoutRoundTrip : public plot_test::GraphicsFixture,
                          public ::testing::WithParamInterface<Adapter> {
 protected:
  // The screen's foreground: every pixel whose colour is not the background's.
  std::function<bool(int, int)> screen;

  void draw(const Adapter& a) {
    start(a.selection);
    const int w = a.width, h = a.height;
    pc::gfx::set_color(graphics_max_color);
    pc::gfx::rectangle(0, 0, w - 1, h - 1);
    pc::gfx::line(3, 5, w - 7, h - 2);
    pc::gfx::circle(w / 3, h / 2, h / 4);
    for (int x = 10; x < w; x += 37) pc::gfx::put_pixel(x, (x * 7) % h, graphics_max_color);
    gtext_goto(2, 2);
    pc::write("Step response");
    screen = [w, h](int x, int y) {
      return x >= 0 && y >= 0 && x < w && y < h && pixel(x, y) != plot_background_color;
    };
  }

  static PaperRaster decoded(const std::vector<uint8_t>& stream, PrintLanguage language) {
    const PaperOutput paper = print_decode(stream, language);
    EXPECT_TRUE(paper.problems.empty());
    EXPECT_EQ(paper.pages.size(), 1u);
    PaperRaster r;
    std::string error;
    EXPECT_TRUE(!paper.pages.empty() && paper_render(paper.pages[0], true, r, error)) << error;
    return r;
  }

  // Every dot of the page against the screen pixel it stands for.
  static void expect_page(const PaperRaster& page, int width, int height,
                          const std::function<bool(int, int)>& expected, const std::string& name) {
    ASSERT_EQ(page.width, width) << name;
    ASSERT_EQ(page.height, height) << name;
    int wrong = 0;
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c < width; ++c) wrong += page.at(c, r) != expected(c, r);
    }
    EXPECT_EQ(wrong, 0) << name;
  }
};

TEST_P(PrintoutRoundTrip, DotMatrixPagesShowTheScreen) {
  const Adapter& a = GetParam();
  draw(a);
  const PrintImage image = print_image_capture();
  const int w = a.width, h = a.height;
  // Upright: columns across, bands of 8 pins down; 8-pixel cells print each row as
  // two pins, and a last part band still takes its 8 pins.
  const int pins = a.cell_class == 1 ? 2 : 1;
  const int bands = (h * pins + 7) / 8;
  const PaperRaster up = decoded(escp_stream(image, PrintJob{false, false, screen_mode(a, false)}),
                                 PrintLanguage::EscP);
  expect_page(
      up, w, bands * 8, [&](int c, int r) { return screen(c, r / pins); },
      std::string(a.selection) + " upright");
  // Rotated: the screen's right edge at the top of the paper, its top row on the left;
  // each screen row is printed as `repeat` dot columns.
  const int repeat = a.cell_class == 1 ? 4 : a.cell_class == 4 ? 1 : 2;
  const PaperRaster turned =
      decoded(escp_stream(image, PrintJob{true, false, screen_mode(a, true)}), PrintLanguage::EscP);
  expect_page(
      turned, h * repeat, w, [&](int c, int r) { return screen(w - 1 - r, c / repeat); },
      std::string(a.selection) + " rotated");
}

TEST_P(PrintoutRoundTrip, DeskJetPagesShowTheScreen) {
  const Adapter& a = GetParam();
  draw(a);
  const PrintImage image = print_image_capture();
  const int w = a.width, h = a.height;
  // Upright: a raster row a screen row, twice with 8-pixel cells.
  const int twice = a.cell_class == 1 ? 2 : 1;
  const PaperRaster up = decoded(pcl_stream(image, PrintJob{false, false, 4}), PrintLanguage::Pcl);
  expect_page(
      up, w, h * twice, [&](int c, int r) { return screen(c, r / twice); },
      std::string(a.selection) + " upright");
  // Rotated: a raster row a screen column, the bottom of the screen on the left of the
  // paper; whole bytes of 8 rows (4 rows, each two dots, with 8-pixel cells) cover the
  // column, the rows past the bottom left blank.
  const int rows_per_byte = a.cell_class == 1 ? 4 : 8;
  const int bytes = (h + rows_per_byte - 1) / rows_per_byte;
  const int dots_per_row = 8 / rows_per_byte;
  const PaperRaster turned =
      decoded(pcl_stream(image, PrintJob{true, false, 1}), PrintLanguage::Pcl);
  expect_page(
      turned, bytes * 8, w,
      [&](int c, int r) { return screen(r, rows_per_byte * bytes - 1 - c / dots_per_row); },
      std::string(a.selection) + " rotated");
}

INSTANTIATE_TEST_SUITE_P(Adapters, PrintoutRoundTrip, ::testing::ValuesIn(kAdapters),
                         [](const auto& info) {
                           std::string name = info.param.selection;
                           return name.substr(4, name.find(' ', 4) - 4);
                         });

}  // namespace
