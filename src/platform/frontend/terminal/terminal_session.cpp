#include "platform/frontend/terminal/terminal_session.h"

#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/frontend/terminal/terminal_control.h"
#include "platform/frontend/terminal/terminal_signals.h"

namespace pc::term {
namespace {

// Key codes we give to escape sequences the terminfo entry does not list; well above
// the codes the library hands out itself.
constexpr int kFirstOwnKeyCode = 0x1000;

// Mouse: presses and releases of the three buttons, and movement. A press whose
// release is read in the same go comes only as a click (without the click events in
// the mask the library reports the release alone, and the press is lost).
constexpr mmask_t kMouseEvents = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED |
                                 BUTTON2_PRESSED | BUTTON2_RELEASED | BUTTON3_PRESSED |
                                 BUTTON3_RELEASED | BUTTON3_CLICKED | REPORT_MOUSE_POSITION;

// xterm mode 1003 reports every movement; the library asks only for buttons.
constexpr const char* kMotionOn = "\033[?1003h";
constexpr const char* kMotionOff = "\033[?1003l";
// XTerm by default sends Alt+letter as the letter with the eighth bit set, which for
// most letters is a character of its own (Alt+D would type a-umlaut). Mode 1036 makes
// it send ESC and the letter instead; XTSAVE/XTRESTORE keep the user's own setting.
constexpr const char* kXtermAltAsEsc = "\033[?1036s\033[?1036h";
constexpr const char* kXtermAltRestore = "\033[?1036r";

std::atomic<bool> g_active{false};
std::atomic<bool> g_suspended{false};
std::atomic<bool> g_resumed{false};
std::atomic<bool> g_exit_hook_set{false};
// Sent when the terminal is given back and when it is taken again after a stop; made
// up front, as the signal path must not build strings.
std::string g_give_back_controls, g_take_again_controls;
// Without an alternate screen the program's last picture would stay behind: it is
// cleared once the library has finished.
std::string g_after_end_controls;

bool utf8_codeset() {
  const char* cs = nl_langinfo(CODESET);
  return cs != nullptr && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
}

// Gives the terminal back; called on every way out, also from a signal handler, so it
// does no more than the library's own end and the few mode resets.
void give_back() {
  if (!g_active.exchange(false)) return;
  write_control(STDOUT_FILENO, g_give_back_controls);
  if (!g_suspended.exchange(false)) {
    curs_set(1);
    endwin();
  }
  write_control(STDOUT_FILENO, g_after_end_controls);
}

// Ctrl+Z: the terminal is the shell's while the program is stopped. The library keeps
// the cursor's visibility across its end and the next refresh.
void suspend() {
  if (!g_active || g_suspended.exchange(true)) return;
  write_control(STDOUT_FILENO, g_give_back_controls);
  endwin();
  write_control(STDOUT_FILENO, g_after_end_controls);
}

// Back in the foreground: the first refresh after the library's end restores its
// modes; keypad, movement reporting and the rest are ours to send again, and the
// front end repaints the whole screen (the shell has written over it).
void resume() {
  if (!g_active || !g_suspended.exchange(false)) return;
  redrawwin(stdscr);
  wrefresh(stdscr);
  keypad(stdscr, TRUE);
  write_control(STDOUT_FILENO, g_take_again_controls);
  g_resumed = true;
}

// Terminals that cannot place the cursor (TERM=dumb, a printing terminal) would show
// the screen as lines scrolling by.
bool can_address_cursor() {
  const char* cup = tigetstr("cup");
  return cup != nullptr && cup != reinterpret_cast<char*>(-1) && *cup != '\0';
}

}  // namespace

bool use_utf8_ctype(std::string& why_not) {
  // C.UTF-8 first: only the encoding matters here, and a language's own character
  // rules (such as a Turkish upper-case i) must not reach the program's texts.
  for (const char* name : {"C.UTF-8", "C.utf8", "", "en_US.UTF-8"})
    if (std::setlocale(LC_CTYPE, name) != nullptr && utf8_codeset()) return true;
  std::setlocale(LC_CTYPE, "C");
  why_not =
      "no UTF-8 locale is installed, so the line and block characters of the screen cannot be "
      "drawn (install C.UTF-8 or set LANG to a UTF-8 locale)";
  return false;
}

std::unique_ptr<TerminalSession> TerminalSession::open(std::string& why_not, bool want_mouse) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    why_not = "standard input and output must be a terminal";
    return nullptr;
  }
  if (g_active) {
    why_not = "the terminal is already in use by this program";
    return nullptr;
  }
  if (!use_utf8_ctype(why_not)) return nullptr;
  const char* term_name = std::getenv("TERM");
  if (term_name == nullptr || *term_name == '\0') {
    why_not = "TERM is not set, so the terminal type is unknown";
    return nullptr;
  }
  // Ours first: the library keeps a handler it finds for interrupt, termination and
  // the keyboard's stop.
  install_restoring_signal_handlers(give_back, suspend, resume);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    remove_restoring_signal_handlers();
    why_not = std::string("the terminal type '") + term_name + "' is not known here";
    return nullptr;
  }
  set_term(screen);
  if (!can_address_cursor()) {
    endwin();
    delscreen(screen);
    remove_restoring_signal_handlers();
    why_not = std::string("the terminal type '") + term_name +
              "' cannot move the cursor, so the screen cannot be drawn (use a terminal such as "
              "xterm-256color)";
    return nullptr;
  }
  g_active = true;
  if (!g_exit_hook_set.exchange(true)) std::atexit(give_back);

  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  set_escdelay(25);
  leaveok(stdscr, FALSE);
  curs_set(0);
  if (has_colors()) start_color();

  std::unique_ptr<TerminalSession> s(new TerminalSession());
  s->define_extra_keys();
  mouseinterval(0);  // presses come at once, the library waits for no release
  s->has_mouse_ = want_mouse && mousemask(kMouseEvents, nullptr) != 0;
  // The modes set so far go out now, so that ours come after them.
  wnoutrefresh(stdscr);
  doupdate();
  g_give_back_controls = capability("Se");
  g_take_again_controls.clear();
  if (s->has_mouse_ && !capability("kmous").empty()) {
    g_take_again_controls += kMotionOn;
    g_give_back_controls += kMotionOff;
  }
  if (std::getenv("XTERM_VERSION") != nullptr) {
    g_take_again_controls += kXtermAltAsEsc;
    g_give_back_controls += kXtermAltRestore;
  }
  write_control(STDOUT_FILENO, g_take_again_controls);
  g_after_end_controls = capability("smcup").empty() ? capability("clear") : std::string();
  return s;
}

TerminalSession::~TerminalSession() { restore(); }

void TerminalSession::restore() {
  give_back();
  remove_restoring_signal_handlers();
}

void TerminalSession::define_extra_keys() {
  int own = kFirstOwnKeyCode;
  for (const KeySequence& seq : extra_key_sequences()) {
    const int code = key_defined(seq.bytes.c_str());
    if (code > 0) {
      decoder_.define(code, seq.key);
    } else if (code == 0 && define_key(seq.bytes.c_str(), own) == OK) {
      decoder_.define(own++, seq.key);
    }
  }
}

bool TerminalSession::take_resumed() { return g_resumed.exchange(false); }

Layout TerminalSession::layout() const { return layout_for(LINES, COLS); }

std::optional<TerminalEvent> TerminalSession::read(int timeout_ms) {
  wtimeout(stdscr, timeout_ms);
  wint_t wc = 0;
  const int rc = wget_wch(stdscr, &wc);
  if (rc == ERR) return std::nullopt;
  TerminalEvent ev;
  if (rc != KEY_CODE_YES) {
    ev.kind = TerminalEvent::Kind::Key;
    ev.key = TerminalInput::ch(static_cast<char32_t>(wc));
    return ev;
  }
  const int code = static_cast<int>(wc);
  if (code == KEY_RESIZE) {
    ev.kind = TerminalEvent::Kind::Resize;
  } else if (code == KEY_MOUSE) {
    MEVENT m{};
    if (getmouse(&m) == OK) {
      ev.kind = TerminalEvent::Kind::Mouse;
      ev.mouse = mouse_report(m.y, m.x, static_cast<uint32_t>(m.bstate));
    }
  } else {
    ev.kind = TerminalEvent::Kind::Key;
    ev.key = TerminalInput::code(code);
  }
  return ev;
}

}  // namespace pc::term
