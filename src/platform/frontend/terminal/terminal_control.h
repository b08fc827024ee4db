#pragma once
#include <string>

namespace pc::term {

// Control strings the curses library has no call for (cursor shape, movement
// reporting) are written straight to the terminal once the library has flushed its
// own output, so the order holds; write_control is also safe in a signal handler.
void write_control(int fd, const std::string& s);
// A terminfo string capability with one numeric parameter (or none: param < 0);
// empty when the terminal does not have it.
std::string capability(const char* name, int param = -1);

}  // namespace pc::term
