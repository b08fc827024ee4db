/*
 * Decides how plots are drawn from the setting, then the environment, and only then by a query to
 * the terminal, and reads the terminal's size in pixels. The query changes the input mode for a
 * moment, collects the reply byte by byte and puts the saved mode back.
 */
#include "platform/frontend/terminal/terminal_graphics_probe.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/settings.h"

namespace pc::term {
namespace {

constexpr int kAnswerWaitMs = 150;  // a terminal answers at once or not at all

// Asks for the primary device attributes; attribute 4 means sixel graphics.
bool terminal_reports_sixel() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return false;
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) return false;
  termios raw = saved;
  // The reply ends in 'c' with no newline, so line mode would hold it back, and echo would print
  // it on the screen.
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  // With both at zero a read returns at once; the waiting is left to poll.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  const char query[] = "\033[c";
  bool sixel = false;
  if (write(STDOUT_FILENO, query, sizeof query - 1) == sizeof query - 1) {
    std::string answer;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    // The wait starts anew for each byte, and the size limit ends a reply that never brings its
    // 'c'.
    while (answer.size() < 64 && poll(&p, 1, kAnswerWaitMs) > 0) {
      char ch;
      if (read(STDIN_FILENO, &ch, 1) != 1) break;
      answer += ch;
      if (ch == 'c') break;
    }
    // "ESC [ ? 62 ; 4 ; 6 c": look for a parameter that is exactly 4.
    size_t start = answer.find('?');
    if (start != std::string::npos) {
      // Separators at both ends let one search match whole parameters: "62;4;6c" becomes
      // ";62;4;6;" and matches, "64;6c" becomes ";64;6;" and does not.
      std::string params = ";" + answer.substr(start + 1);
      if (!params.empty() && params.back() == 'c') params.back() = ';';
      sixel = params.find(";4;") != std::string::npos;
    }
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  return sixel;
}

bool env_set(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

bool terminal_is_kitty() {
  // A multiplexer inherits the outer terminal's variables but shows its own screen.
  if (env_set("TMUX") || env_set("STY")) return false;
  const char* term = std::getenv("TERM");
  return (term != nullptr && std::strcmp(term, "xterm-kitty") == 0) || env_set("KITTY_WINDOW_ID");
}

}  // namespace

PlotStyle choose_plot_style() {
  std::string want = setting_or("KOVAL_TERMINAL_GRAPHICS", "");
  if (want == "braille") return PlotStyle::Braille;
  if (want == "sixel") return PlotStyle::Sixel;
  if (want == "kitty") return PlotStyle::Kitty;
  if (terminal_is_kitty()) return PlotStyle::Kitty;
  return terminal_reports_sixel() ? PlotStyle::Sixel : PlotStyle::Braille;
}

void terminal_pixel_size(int& width, int& height) {
  winsize ws{};
  // The call can succeed with pixel fields of 0, which go to the caller as unknown.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) {
    width = ws.ws_xpixel;
    height = ws.ws_ypixel;
    return;
  }
  width = height = 0;
}

}  // namespace pc::term
