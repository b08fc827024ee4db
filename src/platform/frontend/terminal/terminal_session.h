#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/frontend/terminal/terminal_keys.h"
#include "platform/frontend/terminal/terminal_layout.h"
#include "platform/frontend/terminal/terminal_mouse.h"

namespace pc::term {

// One thing read from the terminal.
struct TerminalEvent {
  enum class Kind { Key, Mouse, Resize, Nothing };
  Kind kind = Kind::Nothing;
  TerminalInput key;
  MouseReport mouse;
};

// The host terminal while the program runs: alternate screen, raw keyboard, mouse
// reporting and a UTF-8 locale for the output. Given back on every way out: restore(),
// the end of the process, and the signals that end it (terminating and crash signals
// restore the terminal and then take their normal course).
class TerminalSession {
 public:
  // nullptr with the reason in why_not when standard input and output are not a
  // terminal, no UTF-8 locale exists or the terminal type is unknown. Without
  // want_mouse the terminal keeps its mouse (selecting text, scrolling) to itself.
  static std::unique_ptr<TerminalSession> open(std::string& why_not, bool want_mouse = true);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  bool has_mouse() const { return has_mouse_; }
  const KeyDecoder& decoder() const { return decoder_; }
  Layout layout() const;

  // The next event, waiting up to timeout_ms (negative: until there is one); nullopt
  // when the time ran out.
  std::optional<TerminalEvent> read(int timeout_ms);
  // Whether the program came back from a stop (Ctrl+Z, then fg) since the last call:
  // the terminal then shows whatever the shell left, and needs a full frame.
  bool take_resumed();
  // Back to the state the terminal had before; safe to call more than once.
  void restore();

 private:
  TerminalSession() = default;
  void define_extra_keys();

  KeyDecoder decoder_;
  bool has_mouse_ = false;
};

// Makes LC_CTYPE a UTF-8 locale (C.UTF-8 where it exists, else the user's own or
// en_US.UTF-8) for the terminal's output and input. Only the character type changes, so
// number formatting keeps the C rules. False (with the reason) when no UTF-8 locale is
// installed.
bool use_utf8_ctype(std::string& why_not);

}  // namespace pc::term
