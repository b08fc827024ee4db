#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// Code page 437 as the PC screen shows it, including the symbols at 1-31 and 127.
char32_t cp437_to_unicode(uint8_t ch);
// The code page 437 byte for a Unicode character, if the code page has it (a few
// alternative code points, such as U+03B2 for 225, are accepted too).
std::optional<uint8_t> unicode_to_cp437(char32_t u);

// Conversions of whole texts.
std::string cp437_to_utf8(std::string_view cp437);
// UTF-8 to code page 437; nullopt when a character is missing from the code page or
// the UTF-8 is malformed (bad_offset then says where).
std::optional<std::string> utf8_to_cp437(std::string_view utf8, size_t* bad_offset = nullptr);
void append_utf8(std::string& out, char32_t u);

}  // namespace pc
