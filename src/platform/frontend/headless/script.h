#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace pc::headless {

// One line of a key script.
struct ScriptCommand {
  enum class Kind { Keys, Click, Move, ClickPx, MovePx, Wait, Dump, Expect };
  Kind kind = Kind::Keys;
  int line = 0;
  std::vector<KeyStroke> keys;  // Keys (also what `type` produces)
  int a = 0, b = 0;             // column/row or pixel x/y; Wait: milliseconds
  bool right = false;           // Click/ClickPx with the right button
  std::string text;             // Dump: name; Expect: UTF-8 text
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  int error_line = 0;  // 0 when the whole script parsed
  std::string error;
};

// Parses a script; `type` texts are UTF-8 and become code page 437 keystrokes.
ScriptParse parse_script(std::string_view text);

}  // namespace pc::headless
