#pragma once

// What the graphics layer uses from other parts of the program.
#include "platform/main_dir.h"    // program_dir, the prefix of the font and driver files
#include "tui/mouse_zones.h"   // ms_graphics_settings
#include "tui/screen_boxes.h"  // gtext_color
