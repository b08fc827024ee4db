/*
 * Holds the texts of the chosen language and unpacks a compiled file image into them.
 * language_distribute copies the resident block whole and the other texts slot by slot, and then
 * makes the short labels from the filled slots. The menu and option readers cut their field out of
 * the resident block at the moment of the call, so they give empty texts until an image has been
 * placed.
 */
#include "lang/language.h"

#include <algorithm>

#include "platform/text_cat.h"

namespace L = language_layout;

uint8_t language_code = 0;
uint8_t date_order = 0;
FixedText<11> date_text;
std::array<uint8_t, L::kResidentBlockSize> language_block{};
FixedText<25> lang_a[L::kATexts + 1];
FixedText<80> lang_b[L::kBTexts + 1];
FixedText<3> lang_v[L::kVTexts + 1];
FixedText<3> lang_month[L::kMonths + 1];
FixedText<25> unreadable_message;

FixedText<10> label_f1, label_esc_short, label_f3, label_f4, label_print, label_cursor_enter,
    label_esc_plusminus;
FixedText<20> label_esc, label_f6, label_f8, label_f9;
FixedText<30> label_f10;

namespace {

// A length-prefixed field of the given capacity; a length byte beyond the capacity (a
// damaged file) is taken as the capacity, so a text never reaches into its neighbour.
std::string_view field(const uint8_t* bytes, size_t offset, int capacity) {
  // With a capacity of 25, a length byte of 200 gives 25 characters and one of 7 gives 7.
  int length = bytes[offset] < capacity ? bytes[offset] : capacity;
  return {reinterpret_cast<const char*>(bytes + offset + 1), static_cast<size_t>(length)};
}

// The view points into language_block itself, so placing another image changes the text under it.
std::string_view block_field(size_t offset, int capacity) {
  return field(language_block.data(), offset, capacity);
}

void shortened_copies_make() {
  unreadable_message = lang_a[1].view();
  label_esc_short = lang_a[2].view();
  label_esc = lang_a[27].view();
  label_f9 = lang_a[28].view();
  label_print = lang_a[36].view();
  label_cursor_enter = lang_a[54].view();
  label_esc_plusminus = lang_a[55].view();
  label_f6 = lang_a[57].view();
  label_f4 = lang_a[60].view();
  label_f3 = lang_a[64].view();
  label_f1 = lang_a[103].view();
}

// 7 in a width of 2 becomes " 7"; a number wider than the field is kept whole.
std::string right_aligned(int value, size_t width) {
  std::string digits = std::to_string(value);
  return digits.size() >= width ? digits : cat(std::string(width - digits.size(), ' '), digits);
}

}  // namespace

// The image must hold kFileSize bytes, as no length is checked here: the last byte read is the
// date order at 25303.
void language_distribute(std::string_view file_image) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(file_image.data());
  std::copy(bytes, bytes + L::kResidentBlockSize, language_block.begin());
  for (int k = 1; k <= L::kATexts; ++k) lang_a[k] = field(bytes, L::a_text(k), L::kACapacity);
  for (int k = 1; k <= L::kBTexts; ++k) lang_b[k] = field(bytes, L::b_text(k), L::kBCapacity);
  for (int k = 1; k <= L::kVTexts; ++k) lang_v[k] = field(bytes, L::v_text(k), L::kVCapacity);
  for (int m = 1; m <= L::kMonths; ++m) {
    lang_month[m] = field(bytes, L::month(m), L::kMonthCapacity);
  }
  date_order = bytes[L::kDateOrderOffset];
  // Reads lang_a, so it has to come after the loops above.
  shortened_copies_make();
  language_code = language_block[L::kLanguageCodeOffset];
}

std::string date_text_build(const pc::DosDate& date) {
  // A month outside 1..12 gives an empty name instead of an index beyond the table.
  std::string month = date.month >= 1 && date.month <= L::kMonths
                          ? lang_month[date.month].str()
                          : std::string();
  std::string day = right_aligned(date.day, 2);
  std::string text = date_order != 0 ? cat(day, " ", month) : cat(month, " ", day);
  text += cat(" ", right_aligned(date.year, 4));
  // Day, month and year take 2 + 1 + 3 + 1 + 4 = 11 characters, so the usual date just fits.
  return text.substr(0, FixedText<11>::capacity());
}

std::string_view language_menu_text(int menu, int entry) {
  return block_field(L::menu_text(menu, entry), L::kMenuCapacity);
}

uint8_t language_menu_hot_key(int menu, int entry) {
  return language_block[L::menu_hot_key(menu, entry)];
}

std::string_view language_option_label(int group, int entry) {
  return block_field(L::option_label(group, entry), L::kOptionCapacity);
}

uint8_t language_option_hot_key(int group, int entry) {
  return language_block[L::option_hot_key(group, entry)];
}

std::string_view language_value_caption(int group, int entry, int which) {
  return block_field(L::value_caption(group, entry, which), L::kCaptionCapacity);
}
