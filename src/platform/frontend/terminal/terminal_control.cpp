/*
 * Sends control strings to a descriptor, carrying on after short or interrupted writes, and looks
 * up terminfo strings.
 */
#include "platform/frontend/terminal/terminal_control.h"

#include <curses.h>
#include <unistd.h>

#include <cerrno>

namespace pc::term {

void write_control(int fd, const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    const ssize_t n = ::write(fd, s.data() + done, s.size() - done);
    if (n > 0) done += static_cast<size_t>(n);
    else if (n < 0 && errno == EINTR) continue;
    else return;
  }
}

std::string capability(const char* name, int param) {
  char* s = tigetstr(name);
  // Null means the terminal lacks the capability, -1 that the name is no string capability.
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  if (param < 0) return s;
  const char* expanded = tiparm(s, param);
  return expanded != nullptr ? expanded : std::string();
}

}  // namespace pc::term
