#pragma once
// Graphics mode for a benchmark, entered once: fonts and drivers from KOVAL_DIST_DIR, or
// the dist folder beside the build's bin folder; no selection file, so the detected VGA
// at 640x480.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "graphics/graphics_start.h"
#include "graphics/plot_layer.h"
#include "platform/main_dir.h"

inline void graphics_start_once() {
  static bool started = false;
  if (started) return;
  started = true;
  const char* dist = std::getenv("KOVAL_DIST_DIR");
  program_dir = dist ? std::string(dist) + "/"
                     : (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
                        "dist/")
                           .string();
  graphics_init();
  plot_layer_init();
  graphics_on();
}
