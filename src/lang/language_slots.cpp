/*
 * Translates between the slot names written in a language file, SlotRef values and the places of
 * the texts in the binary layout. slot_parse accepts only numbers within the counts of
 * language_layout. slot_capacity and slot_offset do not test the numbers themselves, so they rely
 * on a SlotRef that came from slot_parse or was built within those limits.
 */
#include "lang/language_slots.h"

#include <cctype>
#include <charconv>

#include "lang/language_layout.h"
#include "platform/text_cat.h"

namespace {

namespace L = language_layout;

// The prefix must be given in lower case, since only the text is folded before comparing.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// A whole decimal number in 1..max, without sign or leading zeros.
std::optional<int> number_in(std::string_view digits, int max) {
  // Refusing a leading zero gives every slot one spelling: "A7" is accepted, "A07" is not.
  if (digits.empty() || digits.front() == '0') return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end test refuses trailing characters as in "12x"; a number too large for int sets ec. A
  // minus sign is read by from_chars and then fails the range test below.
  if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  if (value < 1 || value > max) return std::nullopt;
  return value;
}

std::optional<SlotRef> two_numbers(SlotKind kind, std::string_view rest, int groups,
                                   int entries) {
  // Splits at the first dot, so "3.8.1" leaves "8.1" as the entry, which number_in refuses.
  size_t dot = rest.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  auto group = number_in(rest.substr(0, dot), groups);
  auto entry = number_in(rest.substr(dot + 1), entries);
  if (!group || !entry) return std::nullopt;
  return SlotRef{kind, *group, *entry};
}

std::optional<SlotRef> one_number(SlotKind kind, std::string_view rest, int count) {
  auto k = number_in(rest, count);
  if (!k) return std::nullopt;
  // Group 0 matches what slot_a and its like build, so a parsed slot compares equal to one from
  // the rule tables.
  return SlotRef{kind, 0, *k};
}

}  // namespace

std::optional<SlotRef> slot_parse(std::string_view name) {
  // Must come before the switch, where the 'M' of "Month3" would be taken for a menu text.
  if (starts_with_nocase(name, "month")) {
    return one_number(SlotKind::month, name.substr(5), L::kMonths);
  }
  if (name.empty()) return std::nullopt;
  std::string_view rest = name.substr(1);
  switch (std::toupper(static_cast<unsigned char>(name.front()))) {
    case 'M': return two_numbers(SlotKind::menu, rest, L::kMenuCount, L::kMenuEntries);
    case 'K':
      return two_numbers(SlotKind::option, rest, L::kOptionGroups, L::kOptionEntries);
    case 'A': return one_number(SlotKind::a_text, rest, L::kATexts);
    case 'B': return one_number(SlotKind::b_text, rest, L::kBTexts);
    case 'V': return one_number(SlotKind::v_text, rest, L::kVTexts);
    default: return std::nullopt;
  }
}

std::string slot_name(SlotRef slot) {
  auto pair = [&](const char* letter) {
    return cat(letter, std::to_string(slot.group), ".", std::to_string(slot.index));
  };
  switch (slot.kind) {
    case SlotKind::menu: return pair("M");
    case SlotKind::option: return pair("K");
    case SlotKind::a_text: return cat("A", std::to_string(slot.index));
    case SlotKind::b_text: return cat("B", std::to_string(slot.index));
    case SlotKind::v_text: return cat("V", std::to_string(slot.index));
    case SlotKind::month: return cat("Month", std::to_string(slot.index));
  }
  // Reached only by a kind outside the enumeration.
  return {};
}

int slot_capacity(SlotRef slot) {
  switch (slot.kind) {
    case SlotKind::menu: return L::kMenuCapacity;
    case SlotKind::option: return L::kOptionCapacity;
    case SlotKind::a_text: return L::kACapacity;
    case SlotKind::b_text: return L::kBCapacity;
    case SlotKind::v_text: return L::kVCapacity;
    case SlotKind::month: return L::kMonthCapacity;
  }
  return 0;
}

size_t slot_offset(SlotRef slot) {
  switch (slot.kind) {
    case SlotKind::menu: return L::menu_text(slot.group, slot.index);
    case SlotKind::option: return L::option_label(slot.group, slot.index);
    case SlotKind::a_text: return L::a_text(slot.index);
    case SlotKind::b_text: return L::b_text(slot.index);
    case SlotKind::v_text: return L::v_text(slot.index);
    case SlotKind::month: return L::month(slot.index);
  }
  return 0;
}

// text_entry asks for a '&' marker in the non-empty texts of these kinds, and treats '&' as an
// ordinary character in the others.
bool slot_has_hot_key(SlotRef slot) {
  return slot.kind == SlotKind::menu || slot.kind == SlotKind::option;
}
