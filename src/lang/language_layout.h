#pragma once
#include <cstddef>

// Where each text of a compiled language file sits. Every text field is one length
// byte followed by its characters in code page 437; a field of capacity N always takes
// N + 1 bytes. Groups and entries count from 1.
namespace language_layout {

constexpr size_t kFileSize = 25304;

constexpr int kMenuCount = 14, kMenuEntries = 10, kMenuCapacity = 34;
constexpr int kOptionGroups = 20, kOptionEntries = 5, kOptionCapacity = 18;
constexpr int kCaptionCapacity = 4;
constexpr int kATexts = 132, kACapacity = 25;
constexpr int kBTexts = 170, kBCapacity = 80;
constexpr int kVTexts = 3, kVCapacity = 3;
constexpr int kMonths = 12, kMonthCapacity = 3;

constexpr size_t kLanguageCodeOffset = 0;
constexpr size_t kMenuTextsOffset = 1;
constexpr size_t kOptionLabelsOffset = 4901;
constexpr size_t kValueCaptionsOffset = 6801;
constexpr size_t kMenuHotKeysOffset = 7801;
constexpr size_t kOptionHotKeysOffset = 7941;
// Language code, menu and option texts with their hot keys: the part that stays
// loaded as one block for the whole run.
constexpr size_t kResidentBlockSize = 8041;
constexpr size_t kATextsOffset = 8041;
constexpr size_t kBTextsOffset = 11473;
constexpr size_t kVTextsOffset = 25243;
constexpr size_t kMonthsOffset = 25255;
constexpr size_t kDateOrderOffset = 25303;

constexpr size_t menu_text(int menu, int entry) {
  return kMenuTextsOffset + 350 * (menu - 1) + 35 * (entry - 1);
}
constexpr size_t option_label(int group, int entry) {
  return kOptionLabelsOffset + 95 * (group - 1) + 19 * (entry - 1);
}
// which: 0 for the caption shown while the value is 0, 1 for the other.
constexpr size_t value_caption(int group, int entry, int which) {
  return kValueCaptionsOffset + 50 * (group - 1) + 10 * (entry - 1) + 5 * which;
}
constexpr size_t menu_hot_key(int menu, int entry) {
  return kMenuHotKeysOffset + 10 * (menu - 1) + (entry - 1);
}
constexpr size_t option_hot_key(int group, int entry) {
  return kOptionHotKeysOffset + 5 * (group - 1) + (entry - 1);
}
constexpr size_t a_text(int k) { return kATextsOffset + 26 * (k - 1); }
constexpr size_t b_text(int k) { return kBTextsOffset + 81 * (k - 1); }
constexpr size_t v_text(int k) { return kVTextsOffset + 4 * (k - 1); }
constexpr size_t month(int m) { return kMonthsOffset + 4 * (m - 1); }

static_assert(menu_text(kMenuCount, kMenuEntries) + 35 == kOptionLabelsOffset);
static_assert(option_label(kOptionGroups, kOptionEntries) + 19 == kValueCaptionsOffset);
static_assert(value_caption(kOptionGroups, kOptionEntries, 1) + 5 == kMenuHotKeysOffset);
static_assert(menu_hot_key(kMenuCount, kMenuEntries) + 1 == kOptionHotKeysOffset);
static_assert(option_hot_key(kOptionGroups, kOptionEntries) + 1 == kResidentBlockSize);
static_assert(a_text(kATexts) + 26 == kBTextsOffset);
static_assert(b_text(kBTexts) + 81 == kVTextsOffset);
static_assert(v_text(kVTexts) + 4 == kMonthsOffset);
static_assert(month(kMonths) + 4 == kDateOrderOffset);
static_assert(kDateOrderOffset + 1 == kFileSize);

}  // namespace language_layout
