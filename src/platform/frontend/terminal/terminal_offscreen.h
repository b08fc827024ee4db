#pragma once
#include <cstdio>
#include <string>

struct screen;

namespace pc::term {

// A curses screen whose output goes into a temporary file instead of the terminal, to
// see and measure exactly what drawing sends. It is the current screen while it lives.
class OffscreenTerminal {
 public:
  OffscreenTerminal(const char* terminal_type, int lines, int cols);
  ~OffscreenTerminal();
  OffscreenTerminal(const OffscreenTerminal&) = delete;
  OffscreenTerminal& operator=(const OffscreenTerminal&) = delete;

  // False when the terminal type is unknown here or no UTF-8 locale exists.
  bool ok() const { return screen_ != nullptr; }
  int fd() const;
  // What was sent since the last call.
  std::string take_output();

 private:
  FILE* out_ = nullptr;
  FILE* in_ = nullptr;
  struct screen* screen_ = nullptr;
  struct screen* previous_ = nullptr;
  long read_pos_ = 0;
};

}  // namespace pc::term
