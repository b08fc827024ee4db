#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "paper.h"

// What both printer models share: a walk through the stream byte by byte, the paper it
// marks, the cursor, and the control characters that mean the same to both (carriage
// return, line feed, form feed, printable text, which is counted and moves the cursor).
class StreamPrinter {
 public:
  StreamPrinter(const std::vector<uint8_t>& stream, int64_t text_advance)
      : s_(stream), text_advance_(text_advance) {
    out_.pages.emplace_back();
  }
  virtual ~StreamPrinter() = default;

  PaperOutput run() {
    while (at_ < s_.size() && !stopped_) step();
    if (out_.pages.back().empty()) out_.pages.pop_back();
    return std::move(out_);
  }

 protected:
  static constexpr uint8_t kEsc = 0x1B;

  const std::vector<uint8_t>& s_;
  size_t at_ = 0;
  bool stopped_ = false;
  PaperOutput out_;
  int64_t x_ = 0, y_ = 0;

  virtual void escape(size_t start) = 0;
  virtual void line_feed() = 0;
  // The page goes out and the cursor starts at the top of the next.
  virtual void page_eject() {
    out_.eject();
    x_ = y_ = 0;
  }
  void stop(size_t offset, const std::string& what) {
    out_.problem(offset, what);
    stopped_ = true;
  }
  // False, and the reading stopped, when fewer than n bytes are left.
  bool take(size_t n, size_t from, const char* inside) {
    if (s_.size() - at_ >= n) return true;
    stop(from, std::string("the stream ends inside ") + inside);
    return false;
  }

 private:
  int64_t text_advance_;

  void step() {
    const size_t start = at_;
    const uint8_t c = s_[at_++];
    switch (c) {
      case 0x0D: x_ = 0; return;
      case 0x0A: return line_feed();
      case 0x0C: return page_eject();
      case kEsc: return escape(start);
      default: break;
    }
    if (c >= 0x20 && c != 0x7F) {
      ++out_.text_characters;
      x_ += text_advance_;
    }
  }
};
