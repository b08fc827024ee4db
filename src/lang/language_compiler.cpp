/*
 * Parses a language source, checks it against the rules and lays its entries out at the offsets of
 * language_layout.h. Both steps add to one error list, and the bytes are built even when it is not
 * empty, so ok() has to be asked before they are used.
 */
#include "lang/language_compiler.h"

#include "lang/language_layout.h"
#include "lang/language_rules.h"

namespace {

namespace L = language_layout;

// Replaces as many bytes as it writes, so the image keeps its size and later offsets hold. The
// text must fit its field, as the capacity is not looked at here.
void put_text(std::string& bytes, size_t offset, const std::string& text) {
  bytes[offset] = static_cast<char>(text.size());
  bytes.replace(offset + 1, text.size(), text);
}

void place(std::string& bytes, const SourceEntry& e) {
  put_text(bytes, slot_offset(e.slot), e.text);
  if (e.slot.kind == SlotKind::menu) {
    bytes[L::menu_hot_key(e.slot.group, e.slot.index)] = static_cast<char>(e.hot_key);
  } else if (e.slot.kind == SlotKind::option) {
    bytes[L::option_hot_key(e.slot.group, e.slot.index)] = static_cast<char>(e.hot_key);
    for (int which = 0; which < 2; ++which) {
      put_text(bytes, L::value_caption(e.slot.group, e.slot.index, which), e.captions[which]);
    }
  }
}

}  // namespace

LanguageCompilation compile_language(std::string_view source, std::string_view file_name,
                                     LanguageCompleteness completeness) {
  LanguageCompilation out;
  LanguageSource parsed = language_source_parse(source, file_name, out.errors);
  language_rules_check(parsed, completeness == LanguageCompleteness::complete, file_name,
                       out.errors);
  // Unused places stay zero: an empty text with no hot key.
  out.bytes.assign(L::kFileSize, '\0');
  out.bytes[L::kLanguageCodeOffset] = static_cast<char>(parsed.language_code.value_or(0));
  out.bytes[L::kDateOrderOffset] = static_cast<char>(parsed.date_order.value_or(0));
  for (const SourceEntry& e : parsed.entries) place(out.bytes, e);
  return out;
}
