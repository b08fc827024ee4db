/*
 * Checks a parsed language source against the tables from language_rules() and appends a
 * diagnostic for each breach. language_rules_check builds one Checker, which indexes the entries
 * by slot, and hands it to five check functions that look texts up and report through it. No check
 * stops another, so one run can list several problems, even for the same text. Texts are already
 * in code page 437, where one byte is one character, so sizes and positions are plain byte counts.
 * A slot without an entry is reported by check_used alone, and only when the source has to be
 * complete.
 */
#include "lang/language_rules.h"

#include <cctype>
#include <map>
#include <set>

#include "lang/language_layout.h"
#include "platform/cp437.h"
#include "platform/text_cat.h"

namespace {

// Small-font glyphs exist for these codes only, and the date is drawn in that font.
constexpr unsigned char kPlotFontFirst = 32, kPlotFontLast = 126;

// Keeps pointers into source.entries, a view of the file name and a reference to the error list,
// so all of these must outlive it and the entries must not move while it is in use.
class Checker {
 public:
  Checker(const LanguageSource& source, std::string_view file,
          std::vector<LanguageDiagnostic>& errors)
      : file_(file), errors_(errors) {
    // With two entries for one slot the later would win here, but language_source_parse passes on
    // only the first definition.
    for (const SourceEntry& e : source.entries) by_slot_[e.slot] = &e;
    rejected_.insert(source.rejected.begin(), source.rejected.end());
  }

  // True for a slot whose line the parser refused. That line already has its diagnostic, so
  // check_used does not call the slot missing as well.
  bool rejected(SlotRef slot) const { return rejected_.count(slot) != 0; }

  const SourceEntry* find(SlotRef slot) const {
    auto it = by_slot_.find(slot);
    return it == by_slot_.end() ? nullptr : it->second;
  }

  void report(int line, std::string message) {
    errors_.push_back({std::string(file_), line, std::move(message)});
  }
  void report(const SourceEntry& e, const std::string& message) {
    report(e.line, cat(slot_name(e.slot), ": ", message));
  }

 private:
  std::string_view file_;
  std::vector<LanguageDiagnostic>& errors_;
  std::map<SlotRef, const SourceEntry*> by_slot_;
  std::set<SlotRef> rejected_;
};

std::string shown(unsigned char ch) {
  return cat("'", pc::cp437_to_utf8(std::string(1, static_cast<char>(ch))), "'");
}

std::string count_text(size_t n) {
  return cat(std::to_string(n), n == 1 ? " character" : " characters");
}

// The character at a 1-based position, negative from the end; nullopt past the text.
std::optional<unsigned char> char_at(const std::string& text, int position) {
  int n = static_cast<int>(text.size());
  // In a text of 3 characters, position 1 gives index 0, -1 gives 2, and -4 gives -1, which is
  // refused. Position 0 gives index 3 and is refused too.
  int index = position > 0 ? position - 1 : n + position;
  if (index < 0 || index >= n) return std::nullopt;
  return static_cast<unsigned char>(text[index]);
}

std::string position_text(int position) {
  if (position > 0) return cat("character ", std::to_string(position));
  if (position == -1) return "the last character";
  return cat("character ", std::to_string(-position), " from the end");
}

// The test for c < 128 keeps accented letters and graphics of code page 437 out, whatever the C
// locale says about them.
bool is_letter_or_digit(unsigned char c) { return c < 128 && std::isalnum(c); }

// Needs a hot_key from 1 to the text's length; callers must skip entries with hot_key 0 first, or
// the index would fall before the text.
unsigned char hot_char(const SourceEntry& e) {
  return static_cast<unsigned char>(e.text[e.hot_key - 1]);
}

void check_used(Checker& c, const LanguageRules& rules, const LanguageSource& source,
                bool complete) {
  // In a partial source a missing slot is accepted, but one that is given with an empty text is
  // still reported.
  for (SlotRef slot : rules.used) {
    const SourceEntry* e = c.find(slot);
    if (!e) {
      if (complete && !c.rejected(slot))
        c.report(0, cat(slot_name(slot), " is missing; the program shows it"));
    } else if (e->text.empty()) {
      c.report(*e, "the program shows this text, so it must not be empty");
    }
  }
  for (SlotRef slot : rules.with_captions) {
    const SourceEntry* e = c.find(slot);
    if (e && (!e->has_captions || e->captions[0].empty() || e->captions[1].empty())) {
      c.report(*e, "give the label and its two value captions (for off and for on)");
    }
  }
  if (complete && !source.language_code) c.report(0, "the line 'language = ...' is missing");
  if (complete && !source.date_order) c.report(0, "the line 'date_order = ...' is missing");
}

void check_lengths(Checker& c, const LanguageRules& rules) {
  for (const FitRule& r : rules.fits) {
    const SourceEntry* e = c.find(r.slot);
    if (e && static_cast<int>(e->text.size()) > r.max) {
      c.report(*e, cat(count_text(e->text.size()), ", but only ", std::to_string(r.max), " fit (",
                       r.room, ")"));
    }
  }
  for (const ExactRule& r : rules.exact) {
    const SourceEntry* e = c.find(r.slot);
    // An empty text is passed over here; check_used reports it if the slot is among those shown.
    if (e && !e->text.empty() && static_cast<int>(e->text.size()) != r.length) {
      c.report(*e, cat("must have exactly ", std::to_string(r.length),
                       " characters (pad with blanks), so that ", r.why, "; it has ",
                       std::to_string(e->text.size())));
    }
  }
  for (const TogetherRule& r : rules.together) {
    size_t total = 0;
    const SourceEntry* last = nullptr;
    std::string names;
    for (SlotRef slot : r.slots) {
      if (!names.empty()) names += " + ";
      names += slot_name(slot);
      if (const SourceEntry* e = c.find(slot)) {
        total += e->text.size();
        if (!last || e->line > last->line) last = e;
      }
    }
    // last stays null when none of the parts is given, and then there is no line to report on.
    if (last && static_cast<int>(total) > r.max) {
      c.report(last->line, cat(names, ": ", count_text(total), " together, but only ",
                               std::to_string(r.max), " fit (", r.room, ")"));
    }
  }
}

void check_months(Checker& c) {
  for (int m = 1; m <= language_layout::kMonths; ++m) {
    const SourceEntry* e = c.find(slot_month(m));
    if (!e || e->text.empty()) continue;
    if (e->text.size() != 3) {
      c.report(*e, "a month abbreviation has exactly 3 characters, so the date keeps its width");
    }
    // The loop variable is unsigned so that codes above 127 compare as 128 to 255 and not as
    // negative numbers. The break limits the finding to the first unsuitable character of each
    // month.
    for (unsigned char ch : e->text) {
      if (ch < kPlotFontFirst || ch > kPlotFontLast) {
        c.report(*e, cat("the plots draw the date in a font without ", shown(ch),
                         "; use letters without accents"));
        break;
      }
    }
  }
}

void check_letters(Checker& c, const LanguageRules& rules) {
  for (const LetterRule& r : rules.letters) {
    const SourceEntry* e = c.find(r.slot);
    if (!e || e->text.empty()) continue;
    auto ch = char_at(e->text, r.position);
    std::string_view set = r.allowed;
    // Builds the wording of the message only; the test below uses the full set, so a lower-case
    // letter left out here is still accepted. For example, the set "JYy " is worded as 'J' or 'Y'
    // or a blank.
    std::string allowed;
    for (char a : set) {
      // A lower-case letter beside its capital is the same key; name the capital only.
      if (std::islower(static_cast<unsigned char>(a)) &&
          set.find(static_cast<char>(std::toupper(static_cast<unsigned char>(a)))) !=
              std::string_view::npos) {
        continue;
      }
      if (!allowed.empty()) allowed += " or ";
      allowed += a == ' ' ? std::string("a blank") : cat("'", std::string(1, a), "'");
    }
    // A text too short to have the position fails like a wrong character, with its own ending to
    // the message.
    if (!ch || set.find(static_cast<char>(*ch)) == std::string_view::npos) {
      c.report(*e, cat(position_text(r.position), " must be ", allowed, ", because ", r.why,
                       ch ? cat("; it is ", shown(*ch)) : "; the text is too short"));
    }
  }
  for (const KeyNamesRule& r : rules.key_names) {
    const SourceEntry* e = c.find(r.slot);
    if (!e || e->text.empty()) continue;
    const std::string& t = e->text;
    // Each string is a set of letters of which one is enough, but every string in the rule must be
    // satisfied, and each unsatisfied one gets its own diagnostic.
    for (const std::string& keys : r.keys) {
      bool named = false;
      for (size_t i = 0; i < t.size() && !named; ++i) {
        // A character stands alone when neither neighbour is an ASCII letter or digit; the ends of
        // the text count as borders. In "Y/N" both letters stand alone, while the Y of "Yes" does
        // not. The case must match the rule's letters.
        bool alone = (i == 0 || !is_letter_or_digit(t[i - 1])) &&
                     (i + 1 == t.size() || !is_letter_or_digit(t[i + 1]));
        named = alone && keys.find(t[i]) != std::string::npos;
      }
      if (!named) {
        std::string list;
        for (char k : keys) list += cat(list.empty() ? "" : " or ", std::string(1, k));
        c.report(*e, cat("must name the key ", list, " as a letter on its own, because ", r.why));
      }
    }
  }
}

// Hot keys within one menu or option box must differ; option boxes compare the typed
// key, upper-cased, with the character as stored.
void check_hot_key_group(Checker& c, const HotKeyGroupRule& group, bool as_stored) {
  // Keyed by the upper-cased character, so 'f' and 'F' clash in menus too.
  std::map<unsigned char, const SourceEntry*> taken;
  for (SlotRef slot : group.slots) {
    const SourceEntry* e = c.find(slot);
    if (!e || e->text.empty() || e->hot_key == 0) continue;
    unsigned char ch = hot_char(*e);
    if (!is_letter_or_digit(ch)) {
      c.report(*e, cat("the hot key ", shown(ch), " must be a letter or a digit"));
      // A refused key is not entered in the map, so it cannot cause a second report about a clash.
      continue;
    }
    if (as_stored && std::islower(ch)) {
      c.report(*e, cat("the hot key ", shown(ch),
                       " must be an upper-case letter, because "
                       "the typed key is compared in upper case"));
      continue;
    }
    // emplace leaves an existing holder in place, so a third text with the same key is also
    // reported against the first one.
    auto [it, fresh] = taken.emplace(static_cast<unsigned char>(std::toupper(ch)), e);
    if (!fresh) {
      c.report(*e, cat("the hot key ", shown(ch), " is already taken by ",
                       slot_name(it->second->slot), " in ", group.where));
    }
  }
}

void check_hot_keys(Checker& c, const LanguageRules& rules) {
  for (const HotKeyGroupRule& g : rules.menu_groups) check_hot_key_group(c, g, false);
  for (const HotKeyGroupRule& g : rules.option_groups) check_hot_key_group(c, g, true);

  // The choice keys form a group of their own, taken from the first character of each text and not
  // from a marked hot key.
  std::map<unsigned char, const SourceEntry*> taken;
  for (SlotRef slot : rules.choice_keys) {
    const SourceEntry* e = c.find(slot);
    if (!e || e->text.empty()) continue;
    unsigned char first = static_cast<unsigned char>(e->text.front());
    if (!is_letter_or_digit(first) || std::islower(first)) {
      c.report(*e, cat("its first letter is the key of ", rules.choice_where,
                       ", so it must be an upper-case letter; it is ", shown(first)));
      continue;
    }
    auto [it, fresh] = taken.emplace(first, e);
    if (!fresh) {
      c.report(*e, cat("its first letter ", shown(first), " is already the key of ",
                       slot_name(it->second->slot), " in ", rules.choice_where));
    }
  }

  // These two share a position, not a letter: if the original marks its character 3, the
  // replacement must mark its character 3 as well. Nothing is compared unless both are given and
  // both have a hot key.
  const SourceEntry* original = c.find(rules.same_hot_key_as_original);
  const SourceEntry* replacement = c.find(rules.same_hot_key_replacement);
  if (original && replacement && original->hot_key != 0 && replacement->hot_key != 0 &&
      original->hot_key != replacement->hot_key) {
    c.report(*replacement, cat("stands in place of ", slot_name(original->slot),
                               ", so its hot key must be character ",
                               std::to_string(original->hot_key), " as there"));
  }
}

}  // namespace

// Findings are added behind those already in errors, so the parser and this check can share one
// list. They come grouped by check, not sorted by line.
void language_rules_check(const LanguageSource& source, bool complete, std::string_view file_name,
                          std::vector<LanguageDiagnostic>& errors) {
  const LanguageRules& rules = language_rules();
  Checker c(source, file_name, errors);
  check_used(c, rules, source, complete);
  check_lengths(c, rules);
  check_months(c);
  check_letters(c, rules);
  check_hot_keys(c, rules);
}
