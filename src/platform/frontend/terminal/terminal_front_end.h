#pragma once
#include <memory>
#include <string>

#include "platform/frontend.h"

namespace pc {

// The front end for a text terminal (through ncurses): the 80x25 screen with its
// colours, cursor and mouse pointer, the keyboard as PC keystrokes, the mouse as the
// driver's events. nullptr when standard input and output are not a terminal or the
// terminal cannot be set up; the reason then goes to why_not when given.
std::unique_ptr<FrontEnd> make_terminal_front_end(std::string* why_not = nullptr);

}  // namespace pc
