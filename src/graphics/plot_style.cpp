/*
 * Keeps the drawing colour, background and line style in step with the graphics library. Colours
 * are fitted to the display before they are stored, so plot_colors_restore can send them again.
 * Line styles are remembered only through plot_line_style_set.
 */
#include "graphics/plot_style.h"

#include <algorithm>

#include "graphics/display.h"
#include "platform/gfx/graphics.h"

int remembered_line_style = kStyleSolid;

namespace {
constexpr unsigned kPatternStyle3 = 0xE4E4, kPatternStyle4 = 0xEEEE;
}

void plot_color_set(int color) {
  plot_drawing_color = std::min(color, graphics_max_color);
  pc::gfx::set_color(plot_drawing_color);
}

void plot_background_set(int color) {
  if (driver_has_fixed_background(graphics_driver)) return;
  // A display whose highest colour is below 2 gets background 0, as does a colour above the
  // maximum.
  if (color > graphics_max_color || graphics_max_color < 2) color = 0;
  pc::gfx::set_bk_color(color);
  plot_background_color = pc::gfx::get_bk_color();
}

void plot_colors_restore() {
  plot_color_set(plot_drawing_color);
  plot_background_set(plot_background_color);
}

void line_style_apply(int style) {
  switch (style) {
    case 0:
      pc::gfx::set_line_style(pc::gfx::kSolidLine, pc::gfx::kSolidPattern);
      return;
    case 1:
      pc::gfx::set_line_style(pc::gfx::kDottedLine, pc::gfx::kDottedPattern);
      return;
    case 2:
      pc::gfx::set_line_style(pc::gfx::kDashedLine, pc::gfx::kDashedPattern);
      return;
    case 3:
      pc::gfx::set_line_style(pc::gfx::kUserBitLine, kPatternStyle3);
      return;
    case 4:
      pc::gfx::set_line_style(pc::gfx::kUserBitLine, kPatternStyle4);
      return;
    default:
      // Times 257 puts the low byte in both halves: style 15 gives 0x0F0F.
      pc::gfx::set_line_style(pc::gfx::kUserBitLine, static_cast<uint16_t>((style & 0xFF) * 257));
  }
}

void plot_line_style_set(int style) {
  remembered_line_style = style;
  line_style_apply(style);
}
