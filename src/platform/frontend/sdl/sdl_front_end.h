#pragma once
#include <memory>
#include <string>

#include "platform/frontend.h"

namespace pc {

// The window front end: shows the PC screen pixel-exact in a desktop window. Returns
// nullptr, with the reason in why_not, when no window can be opened (no display, or the
// text font is missing).
std::unique_ptr<FrontEnd> make_sdl_front_end(std::string* why_not = nullptr);

}  // namespace pc
