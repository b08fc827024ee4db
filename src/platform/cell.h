#pragma once
#include <cstdint>

namespace pc {

// The PC text screen: 80 columns by 25 rows of {code page 437 character, attribute}.
constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;
constexpr int kScreenCells = kScreenColumns * kScreenRows;
constexpr int kTextPages = 8;  // colour adapters have 8 pages of 4096 bytes

// Attribute byte: bits 0-3 foreground, bits 4-6 background, bit 7 background intensity
// (we never blink, as the front ends cannot do it well).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

}  // namespace pc
