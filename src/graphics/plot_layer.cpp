/*
 * Puts the layer's shared state back to its defaults by assignment alone, without drawing or
 * touching the colours.
 */
#include "graphics/plot_layer.h"

#include "graphics/axes.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "graphics/regions.h"

void plot_layer_init() {
  plot_windows_init();
  axes_world = {};
  axes_margins = {};
  axes_area_mark = false;
  remembered_line_style = kStyleSolid;
  for (RegionSlot& slot : region_slots) slot = {};
}
