// A test plot through the whole plotting layer: a framed window with its header, decade
// and linear axes with grid lines, curves with markers and sticks, small text with its
// symbols and a line of the graphics text console. It waits for a key before leaving
// graphics mode, so a key script can dump the screen. The fonts and drivers are read
// from the folder named by KOVAL_DIST_DIR (graphics_from_dist.h). Arguments: "pointer" sets the mouse driver up
// as the program does and shows its pointer over the plot; "text" writes a line on the
// text screen after graphics mode and waits for another key.
#include <cmath>
#include <cstring>

#include "graphics/axes.h"
#include "graphics/curves.h"
#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/gtext.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_layer.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "graphics/regions.h"
#include "graphics_from_dist.h"
#include "platform/console.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/main_dir.h"
#include "platform/process.h"
#include "tui/mouse_zones.h"

namespace {

void bode_like_plot() {
  const int bottom = graphics_max_y - bottom_reserve();
  window_reset(1, 0, 0, graphics_max_column, bottom / 2);
  window_header_set(1, "Amplitude");
  world_define(1, std::log(0.1), 20, std::log(1000.0), -60);
  world_select(1);
  window_select(1);
  plot_color_set(15);
  gtext_color_set(15);
  window_frame_draw();
  axes_draw(kAxisDecades, -kAxisLinear, 0, 0, 0, 0, kStyleSolid, kNoZeroLine, false, "rad/s",
            " dB  ");
  PointArray p;
  for (int i = 1; i <= 100; ++i) {
    const double w = std::exp(std::log(0.1) + (i - 1) * (std::log(1000.0) - std::log(0.1)) / 99);
    p.point(i) = {static_cast<float>(std::log(w)),
                  static_cast<float>(-10 * std::log10(1 + w * w))};
  }
  plot_color_set(14);
  curve_draw(p, 1, -100, 0, 0, 0);
}

void time_like_plot() {
  const int bottom = graphics_max_y - bottom_reserve();
  window_reset(2, 0, bottom / 2 + 1, graphics_max_column, bottom);
  window_header_set(2, "Step response");
  world_define(2, 0, 1.2, 10, -0.2);
  world_select(2);
  window_select(2);
  plot_color_set(15);
  window_frame_draw();
  axes_draw(-kAxisLinear, kAxisLinear, 0, 0, 0, 0, kStyleSolid, kStyleDotted, true, "sec  ",
            "     ");
  PointArray p;
  for (int i = 1; i <= 21; ++i) {
    const double t = (i - 1) * 0.5;
    p.point(i) = {static_cast<float>(t), static_cast<float>(1 - std::exp(-t / 2))};
  }
  plot_color_set(10);
  curve_draw(p, 1, -21, -8, 1, -1);
  axes_area_mark = true;
  plot_color_set(12);
  curve_draw(p, 1, -21, 0, 0, 0);
  plot_color_set(11);
  small_text_draw("Markers \x1b" "1 \x1b" "2 \x1b" "3 \x1b" "4 \x1b" "5 \x1b" "6 \x1b" "7 \x1b" "8@2",
                  1, 30, graphics_max_column * 8 - 300);
  small_text_draw("22 Dec 2026", 1, 40, graphics_max_column * 8 - 100);
}

}  // namespace

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  bool pointer = false, text_after = false;
  for (int i = 1; i < argc; ++i) {
    pointer = pointer || std::strcmp(argv[i], "pointer") == 0;
    text_after = text_after || std::strcmp(argv[i], "text") == 0;
  }
  pc::console_init();
  if (pointer) ms_init();
  graphics_on_from_dist();
  bode_like_plot();
  time_like_plot();
  gtext_color_set(15);
  gtext_goto(1, 25);
  pc::write(" F1 Help  P Print  Esc Back");
  gtext_clear_eol();
  if (pointer) ms_show();
  pc::readkey();
  regions_free_all();
  graphics_off();
  if (text_after) {
    pc::write("Back in text mode");
    pc::readkey();
  }
  pc::exit_program(0);
}
