#pragma once
#include <string>

// What the graphics layer uses from other parts of the program.
#include "tui/mouse_zones.h"   // ms_graphics_settings
#include "tui/screen_boxes.h"  // gtext_color

// The directory prefix of the font and driver files (empty: the current directory).
extern std::string program_dir;
