#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "paper.h"

enum class PrintLanguage { EscP, Pcl };

// The language of a captured stream, told by its first escape sequence: PCL opens with
// a reset or a parameterised command (ESC & l, ESC * t, ESC ( s ...), ESC/P with
// anything else, such as ESC 3 n or ESC * and a mode byte.
PrintLanguage print_language_of(const std::vector<uint8_t>& stream);
PaperOutput print_decode(const std::vector<uint8_t>& stream, PrintLanguage language);
std::string_view print_language_name(PrintLanguage language);
