#pragma once
// A fresh run of the plotting layer in a directory of its own: the selection file is
// written there, fonts and drivers come from the built program folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/gtext.h"
#include "graphics/plot_layer.h"
#include "graphics/plot_style.h"
#include "graphics/regions.h"
#include "platform/console.h"
#include "platform/framebuffer.h"
#include "platform/gfx/graphics.h"
#include "platform/graphics_console.h"
#include "platform/keyboard.h"
#include "platform/main_dir.h"
#include "platform/screen.h"

namespace plot_test {

namespace fs = std::filesystem;

inline std::string dist_dir() {
  const char* env = std::getenv("KOVAL_DIST_DIR");
  return env ? env : KOVAL_DIST_DIR;
}

class GraphicsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir_ = fs::current_path();
    char tmpl[] = "/tmp/koval_plot_XXXXXX";
    dir_ = mkdtemp(tmpl);
    fs::current_path(dir_);
    pc::bios_set_video_mode(3);
    pc::console_init();
    pc::key_queue_clear();
    graphics_init();
    plot_layer_init();
    program_dir = dist_dir() + "/";
    pc::graphics_text_color = 15;
  }
  void TearDown() override {
    if (graphics_active) graphics_off();
    program_dir.clear();
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
  }

  void write_selection(const std::string& content) {
    std::ofstream(dir_ / "BGI.SEL", std::ios::binary) << content;
  }
  // Graphics with the adapter and mode of a selection line ("9 2 VGA 640 x 480").
  void start(const std::string& selection) {
    write_selection(selection);
    graphics_selection_load();
    graphics_on();
  }

  // A screen pixel of the page being drawn.
  static int pixel(int x, int y) {
    const pc::Framebuffer& fb = pc::framebuffer();
    return fb.pages[fb.active_page][static_cast<size_t>(y) * fb.width + x];
  }
  static int lit_in_rect(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += pixel(x, y) != 0;
    return n;
  }
  static std::string text_row(int row, int col = 1, int len = 80) {
    std::string s;
    for (int c = col; c < col + len; ++c) s += static_cast<char>(pc::cell_at(c, row).ch);
    return s;
  }
  static std::string layer_row(int row, int col = 1, int len = 80) {
    std::string s;
    for (int c = col; c < col + len; ++c) {
      const uint8_t ch = pc::gfx::text_layer_get(c, row).ch;
      s += ch ? static_cast<char>(ch) : ' ';
    }
    return s;
  }

  fs::path dir_, old_dir_;
};

// Glyphs that are easy to find again: every row of the glyph of ch is the given bits.
inline void glyph_fill(uint8_t ch, uint8_t bits) {
  for (int r = 0; r < kGlyphRows; ++r) text_font[ch][r] = bits;
}

}  // namespace plot_test
