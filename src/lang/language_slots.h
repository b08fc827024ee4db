#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The named places of a language file: menu texts M<menu>.<entry>, option labels
// K<group>.<entry>, texts A<k>, B<k> and V<k>, and the twelve month abbreviations.
enum class SlotKind { menu, option, a_text, b_text, v_text, month };

struct SlotRef {
  SlotKind kind = SlotKind::a_text;
  int group = 0;  // menu or option group; 0 for the single-numbered kinds
  int index = 0;
  friend constexpr bool operator==(const SlotRef&, const SlotRef&) = default;
  friend constexpr auto operator<=>(const SlotRef&, const SlotRef&) = default;
};

constexpr SlotRef slot_m(int menu, int entry) { return {SlotKind::menu, menu, entry}; }
constexpr SlotRef slot_k(int group, int entry) { return {SlotKind::option, group, entry}; }
constexpr SlotRef slot_a(int k) { return {SlotKind::a_text, 0, k}; }
constexpr SlotRef slot_b(int k) { return {SlotKind::b_text, 0, k}; }
constexpr SlotRef slot_v(int k) { return {SlotKind::v_text, 0, k}; }
constexpr SlotRef slot_month(int m) { return {SlotKind::month, 0, m}; }

// "M3.8", "k6.1", "A27", "B154", "V1", "Month3" (letters in either case); nullopt for a
// name that is malformed or outside the file.
std::optional<SlotRef> slot_parse(std::string_view name);
std::string slot_name(SlotRef slot);  // "M3.8", "A27", "Month3"

int slot_capacity(SlotRef slot);
size_t slot_offset(SlotRef slot);  // of the text's length byte
// Menu texts and option labels carry a hot-key position.
bool slot_has_hot_key(SlotRef slot);
