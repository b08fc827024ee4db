#include "platform/frontend/terminal/terminal_offscreen.h"

#include "platform/frontend/terminal/terminal_session.h"

// Last: term.h defines macros named after every terminfo capability.
#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace pc::term {

OffscreenTerminal::OffscreenTerminal(const char* terminal_type, int height, int width) {
  std::string why_not;
  if (!use_utf8_ctype(why_not)) return;
  out_ = std::tmpfile();
  in_ = std::fopen("/dev/null", "r");
  if (out_ == nullptr || in_ == nullptr) return;
  screen_ = newterm(terminal_type, out_, in_);
  if (screen_ == nullptr) return;
  previous_ = set_term(screen_);
  // The file has no size of its own; the terminal type's default may be smaller.
  resize_term(height, width);
  if (has_colors()) start_color();
  take_output();  // the set-up strings are not what a frame sends
}

OffscreenTerminal::~OffscreenTerminal() {
  if (screen_ != nullptr) {
    endwin();
    // Not current any more when freed, or the next newterm would start from it.
    set_term(previous_);
    delscreen(screen_);
    if (previous_ == nullptr) set_curterm(nullptr);
  }
  if (out_ != nullptr) std::fclose(out_);
  if (in_ != nullptr) std::fclose(in_);
}

int OffscreenTerminal::fd() const { return out_ != nullptr ? fileno(out_) : -1; }

std::string OffscreenTerminal::take_output() {
  if (out_ == nullptr) return {};
  const off_t end = lseek(fileno(out_), 0, SEEK_END);
  std::string s;
  if (end > read_pos_) {
    s.resize(static_cast<size_t>(end - read_pos_));
    const ssize_t n = pread(fileno(out_), s.data(), s.size(), read_pos_);
    s.resize(n > 0 ? static_cast<size_t>(n) : 0);
  }
  read_pos_ = end;
  return s;
}

}  // namespace pc::term
