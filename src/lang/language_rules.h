#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "lang/language_slots.h"
#include "lang/language_source.h"

// What the program asks of a language file's texts: which slots it shows, how much
// room each has where it stands on the screen, and which letters it expects where a
// text names a key or carries a click zone. Positions count from 1; a negative
// position counts from the end (-1 is the last character).

struct FitRule {  // at most max characters
  SlotRef slot;
  int max;
  const char* room;
};
struct ExactRule {  // exactly length characters, padded with blanks if need be
  SlotRef slot;
  int length;
  const char* why;
};
struct TogetherRule {  // texts printed in one run
  std::vector<SlotRef> slots;
  int max;
  const char* room;
};
struct LetterRule {  // the character at position is one of allowed
  SlotRef slot;
  int position;
  const char* allowed;
  const char* why;
};
struct KeyNamesRule {  // for every alternative set, one of its letters stands alone
  SlotRef slot;
  std::vector<std::string> keys;
  const char* why;
};
struct HotKeyGroupRule {  // hot keys that share one menu or option box
  std::vector<SlotRef> slots;
  const char* where;
};

struct LanguageRules {
  std::vector<SlotRef> used;           // shown by the program: must not be empty
  std::vector<SlotRef> with_captions;  // option labels whose value captions are shown
  std::vector<FitRule> fits;
  std::vector<ExactRule> exact;
  std::vector<TogetherRule> together;
  std::vector<LetterRule> letters;
  std::vector<KeyNamesRule> key_names;
  std::vector<HotKeyGroupRule> menu_groups;    // compared without regard to case
  std::vector<HotKeyGroupRule> option_groups;  // compared as stored: upper case
  std::vector<SlotRef> choice_keys;  // first letters are keys, upper case and distinct
  const char* choice_where;
  // The text that replaces another in the same menu keeps that one's hot-key position.
  SlotRef same_hot_key_as_original, same_hot_key_replacement;
};

const LanguageRules& language_rules();

// Checks a parsed source against the rules. With complete, every used slot, the
// language code and the date order must be given.
void language_rules_check(const LanguageSource& source, bool complete,
                          std::string_view file_name, std::vector<LanguageDiagnostic>& errors);
