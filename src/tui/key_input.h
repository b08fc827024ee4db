#pragma once
#include <cstdint>

// Keys as the input loops see them: an ordinary character, or an extended key (its
// character 0) with its scan code.

constexpr uint8_t kKeyBackspace = 8, kKeyEnter = 13, kKeyEsc = 27;
constexpr uint8_t kScanAltX = 45;  // Alt+X leaves the program from anywhere
constexpr uint8_t kNoChar = 255;   // last_char when no ordinary key came

struct KeyPress {
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool extended() const { return ch == 0 && scan != 0; }
  bool none() const { return ch == 0 && scan == 0; }
  bool is_char(uint8_t c) const { return ch == c; }
  bool is_scan(uint8_t s) const { return extended() && scan == s; }
};

// Takes the next key from the keyboard, waiting for one.
KeyPress key_read();

// Waits until a key is available or the mouse handler recorded a press (ms_event);
// with moves_count, also until the pointer moved in movement mode above the key line.
void key_or_click_wait(bool moves_count = false);
// The same with the mouse pointer shown, and the key or click taken: a page turn.
void key_or_click_take();

// Upper case of the letters a..z; every other character stays.
uint8_t upcase(uint8_t ch);
