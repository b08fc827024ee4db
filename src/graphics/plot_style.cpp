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
  pc::gfx::setcolor(plot_drawing_color);
}

void plot_background_set(int color) {
  if (driver_has_fixed_background(graphics_driver)) return;
  if (color > graphics_max_color || graphics_max_color < 2) color = 0;
  pc::gfx::setbkcolor(color);
  plot_background_color = pc::gfx::getbkcolor();
}

void plot_colors_restore() {
  plot_color_set(plot_drawing_color);
  plot_background_set(plot_background_color);
}

void line_style_apply(int style) {
  switch (style) {
    case 0:
      pc::gfx::setlinestyle(pc::gfx::SOLID_LINE, 0, 1);
      return;
    case 1:
      pc::gfx::setlinestyle(pc::gfx::DOTTED_LINE, 0, 1);
      return;
    case 2:
      pc::gfx::setlinestyle(pc::gfx::DASHED_LINE, 0, 1);
      return;
    case 3:
      pc::gfx::setlinestyle(pc::gfx::USERBIT_LINE, kPatternStyle3, 1);
      return;
    case 4:
      pc::gfx::setlinestyle(pc::gfx::USERBIT_LINE, kPatternStyle4, 1);
      return;
    default:
      pc::gfx::setlinestyle(pc::gfx::USERBIT_LINE, (style & 0xFF) * 257u, 1);
  }
}

void plot_line_style_set(int style) {
  remembered_line_style = style;
  line_style_apply(style);
}
