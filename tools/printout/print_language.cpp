/*
 * Tells the two printer languages apart by the first ESC that has a byte after it, then hands the
 * whole stream to that language's decoder. A stream without such an ESC counts as ESC/P.
 */
#include "print_language.h"

#include <cctype>

#include "escp_decode.h"
#include "pcl_decode.h"

PrintLanguage print_language_of(const std::vector<uint8_t>& stream) {
  for (size_t i = 0; i + 1 < stream.size(); ++i) {
    if (stream[i] != 0x1B) continue;
    const uint8_t c = stream[i + 1];
    if (c == 'E') return PrintLanguage::Pcl;
    // A missing third byte reads as 0, which fits no PCL pattern, so a stream cut off after ESC *
    // counts as ESC/P.
    const uint8_t next = i + 2 < stream.size() ? stream[i + 2] : 0;
    const bool group = next >= 0x60 && next <= 0x7E;
    switch (c) {
      case '&':
      case '*': return group ? PrintLanguage::Pcl : PrintLanguage::EscP;
      case '(':
      case ')': return group || std::isdigit(next) ? PrintLanguage::Pcl : PrintLanguage::EscP;
      case '%': return next == '-' || std::isdigit(next) ? PrintLanguage::Pcl : PrintLanguage::EscP;
      default: return PrintLanguage::EscP;
    }
  }
  return PrintLanguage::EscP;
}

PaperOutput print_decode(const std::vector<uint8_t>& stream, PrintLanguage language) {
  return language == PrintLanguage::Pcl ? pcl_decode(stream) : escp_decode(stream);
}

std::string_view print_language_name(PrintLanguage language) {
  return language == PrintLanguage::Pcl ? "PCL" : "ESC/P";
}
