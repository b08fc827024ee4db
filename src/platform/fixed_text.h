#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A code page 437 byte string with a fixed capacity of at most 255 characters, as every
// stored text of the program has one: assigning a longer text keeps only its first N
// bytes. Plain storage, so records holding it copy as a whole.
template <int N>
class FixedText {
  static_assert(N > 0 && N <= 255, "a text holds 1 to 255 characters");

 public:
  FixedText() = default;
  FixedText(std::string_view s) { assign(s); }
  FixedText(const char* s) { assign(s); }
  FixedText(const std::string& s) { assign(s); }

  void assign(std::string_view s) {
    len_ = static_cast<uint8_t>(s.size() < N ? s.size() : N);
    for (int i = 0; i < N; ++i) text_[i] = i < len_ ? s[i] : '\0';
  }
  void clear() { assign({}); }

  std::string_view view() const { return {text_, len_}; }
  std::string str() const { return std::string(view()); }
  int length() const { return len_; }
  bool empty() const { return len_ == 0; }
  static constexpr int capacity() { return N; }

  bool operator==(const FixedText& other) const { return view() == other.view(); }
  bool operator==(std::string_view other) const { return view() == other; }
  bool operator==(const char* other) const { return view() == other; }

 private:
  uint8_t len_ = 0;
  char text_[N] = {};
};
