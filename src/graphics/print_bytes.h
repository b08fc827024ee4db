#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A printer byte stream being built: commands as text, numbers in decimal, data bytes
// complemented when the job is inverted.
class PrintBytes {
 public:
  explicit PrintBytes(bool inverted) : invert_(inverted ? 0xFF : 0x00) {}

  void command(std::string_view text) {
    for (char c : text) bytes_.push_back(static_cast<uint8_t>(c));
  }
  void byte(uint8_t b) { bytes_.push_back(b); }
  // Decimal without leading blanks, as the printer's parameter fields read them.
  void number(int n) { command(std::to_string(n)); }
  void data(uint8_t b) { bytes_.push_back(static_cast<uint8_t>(b ^ invert_)); }

  std::vector<uint8_t> take() { return std::move(bytes_); }

 private:
  uint8_t invert_;
  std::vector<uint8_t> bytes_;
};

constexpr char kEsc = 0x1B;
constexpr uint8_t kLineFeed = 0x0A, kCarriageReturn = 0x0D, kFormFeed = 0x0C;
