#pragma once
#include <memory>

#include "platform/frontend.h"

namespace pc {

// The window front end: shows the PC screen pixel-exact in a desktop window. Returns
// nullptr when no window can be opened (no display, or the font files are missing).
std::unique_ptr<FrontEnd> make_sdl_front_end();

}  // namespace pc
