#pragma once
#include <vector>

#include "platform/gfx/driver_image.h"

namespace pc::gfx {

// The driver files the program ships and what each serves; the build writes them from
// this table, and detection names the mode an adapter is best used in.
struct DriverFile {
  const char* file_name;  // "EGAVGA.BGI"
  DriverImage image;
};
const std::vector<DriverFile>& driver_files();

// The adapter names KOVAL_ADAPTER knows and each one's driver and preferred mode.
struct AdapterInfo {
  const char* setting_name;  // upper case
  int driver;
  int best_mode;
};
const std::vector<AdapterInfo>& adapters();

}  // namespace pc::gfx
