/*
 * Samples the displayed screen into an ink map, inside the full-screen bracket so that x and y
 * count from the screen corner.
 */
#include "graphics/print_image.h"

#include "graphics/display.h"
#include "graphics/plot_windows.h"
#include "platform/gfx/graphics.h"

PrintImage print_image_capture() {
  PrintImage image(graphics_max_x + 1, graphics_max_y + 1, text_cell_class, cell_width_class);
  screen_enter();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.set(x, y, pc::gfx::get_pixel(x, y) != plot_background_color);
    }
  }
  screen_leave();
  return image;
}
