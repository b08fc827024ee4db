#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

// A keystroke as the BIOS reports it: the ASCII code (0 for an extended key) and the
// scan code. Ordinary characters carry scan 0 when the front end cannot know it.
struct KeyStroke {
  uint8_t ascii = 0;
  uint8_t scan = 0;
  bool operator==(const KeyStroke&) const = default;
};

// PC scan codes, the one vocabulary every front end translates into.
namespace scan {
constexpr uint8_t Esc = 1, Backspace = 14, Tab = 15, Enter = 28, Space = 57;
constexpr uint8_t F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66,
                  F9 = 67, F10 = 68;
constexpr uint8_t Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80,
                  PgDn = 81, Ins = 82, Del = 83;
constexpr uint8_t ShiftF1 = 84;  // Shift+F1..F10 are 84..93
constexpr uint8_t ShiftF9 = 92, ShiftF10 = 93;
constexpr uint8_t F11 = 133, F12 = 134;
}  // namespace scan

// Alt+letter: the extended scan code of the letter's key (Alt+X is 45).
uint8_t alt_letter_scan(char letter);
// The letter whose Alt combination has this scan code, or 0.
char letter_of_alt_scan(uint8_t scan);

// Named keys shared by the headless script and tests: "F1".."F10", "S-F1".."S-F10",
// "A-A".."A-Z", "Enter", "Esc", "Bksp", "Tab", "Up", "Down", "Left", "Right", "PgUp",
// "PgDn", "Home", "End", "Ins", "Del", "Space", or one printable character.
std::optional<KeyStroke> key_by_name(std::string_view name);

// The keystroke an ordinary character produces (ASCII with its usual scan code).
KeyStroke key_for_char(uint8_t ch);

// --- BIOS keyboard (interrupt 16h) ---------------------------------------------------
// Function 1: is a keystroke waiting? Gives the front end one look for new input first.
bool bios_key_waiting();
// Function 0: wait for and take the next keystroke.
KeyStroke bios_read_key();

// --- for front ends ------------------------------------------------------------------
void key_push(KeyStroke k);
bool key_queue_empty();
void key_queue_clear();

}  // namespace pc
