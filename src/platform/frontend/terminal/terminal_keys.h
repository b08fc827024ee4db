#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/keyboard.h"

// Keyboard input of a terminal as PC keystrokes. Pure tables and parsers: ncurses key
// codes and characters in, BIOS ASCII/scan pairs out, so every rule can be tested
// without a terminal.
namespace pc::term {

// One item read from the terminal: a character (already decoded from UTF-8), or a key
// code for a key the terminal library recognised from its escape sequence.
struct TerminalInput {
  enum class Kind { Char, KeyCode };
  Kind kind = Kind::Char;
  uint32_t value = 0;
  static TerminalInput ch(char32_t c) { return {Kind::Char, static_cast<uint32_t>(c)}; }
  static TerminalInput code(int k) { return {Kind::KeyCode, static_cast<uint32_t>(k)}; }
};

// The PC keystroke for a key code of the terminal library (function keys numbered as
// xterm does: F13..F24 are Shift+F1..F12, F25.. Ctrl, F49.. Alt). nullopt for codes that
// are not keys (mouse, resize) or that a PC keyboard has no key for.
std::optional<KeyStroke> keystroke_for_key_code(int code);

// The PC keystroke for a typed character: ASCII controls as Ctrl+letter, Enter, Tab,
// Backspace and Esc; other characters through code page 437. nullopt for a character
// the code page does not have.
std::optional<KeyStroke> keystroke_for_char(char32_t c);

// The Alt form of a key, for ESC followed by that key: letters, digits, '-' and '=',
// F1..F12 and the cursor block. nullopt when the PC has no Alt form of it.
std::optional<KeyStroke> alt_keystroke(const KeyStroke& base);

// A terminal that sets the eighth bit for Meta sends Alt+letter as the letter + 0x80
// (Alt+X as U+00F8). Only characters that code page 437 lacks are read that way, so
// that typed letters such as a-umlaut stay themselves.
std::optional<KeyStroke> meta_bit_keystroke(char32_t c);

// Escape sequences that terminals send for keys their terminfo entry may not list
// (the xterm modifier forms of function and cursor keys, the alternative Home/End
// forms). Each is mapped to the keystroke it stands for.
struct KeySequence {
  std::string bytes;
  KeyStroke key;
};
const std::vector<KeySequence>& extra_key_sequences();

// Decodes what was read from the terminal in one go (no wait in between) into
// keystrokes. Key codes defined at run time for extra sequences are looked up in
// `defined`; ESC directly followed by a key gives that key's Alt form; a lone ESC is Esc.
class KeyDecoder {
 public:
  void define(int code, KeyStroke key) { defined_[code] = key; }
  // The keystroke of one key code: run-time definitions first, then the fixed table.
  std::optional<KeyStroke> key_code(int code) const;
  // Decodes the items from `at` on that make one key; `at` moves past them. Items that
  // give no keystroke are consumed and give nullopt.
  std::optional<KeyStroke> next(std::span<const TerminalInput> burst, size_t& at) const;
  std::vector<KeyStroke> decode(std::span<const TerminalInput> burst) const;

 private:
  std::optional<KeyStroke> single(const TerminalInput& in) const;
  std::unordered_map<int, KeyStroke> defined_;
};

}  // namespace pc::term
