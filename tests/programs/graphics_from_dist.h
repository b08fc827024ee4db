#pragma once
// Graphics start-up for the test programs: the plotting layer's state, the fonts and
// drivers from the folder named by KOVAL_DIST_DIR, the selection file of the current
// directory (or the detected hardware without one), then graphics mode.
#include <cstdlib>
#include <string>

#include "graphics/graphics_start.h"
#include "graphics/plot_layer.h"
#include "platform/main_dir.h"
#include "tui/mouse_zones.h"

inline void graphics_on_from_dist() {
  graphics_init();
  plot_layer_init();
  const char* dist = std::getenv("KOVAL_DIST_DIR");
  program_dir = dist ? std::string(dist) + "/" : "";
  graphics_selection_load();
  graphics_on();
  ms_graphics_settings();
}
