/*
 * Reads the text form of a language file line by line into a LanguageSource and collects
 * diagnostics instead of stopping at the first bad line. Each line that is not blank or a comment
 * gets its own LineReader, and the first error in it makes the line unusable. A text passes
 * through quoted_texts, take_hot_key_marker, to_cp437 and check_capacity in that order, because
 * escapes and markers must be gone before the characters are converted and counted. Slots whose
 * value fails are listed in rejected, which lets language_rules_check tell a faulty text from a
 * missing one.
 */
#include "lang/language_source.h"

#include <cctype>
#include <charconv>
#include <map>

#include "lang/language_layout.h"
#include "platform/cp437.h"
#include "platform/text_cat.h"

std::string LanguageDiagnostic::text() const {
  std::string out = file;
  if (line > 0) out += cat(":", std::to_string(line));
  return cat(out, ": ", message);
}

namespace {

namespace L = language_layout;

// Also takes off the carriage return that a line with CRLF ending keeps after the split at '\n'.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Collects the problems of one line; the first one makes the line unusable.
class LineReader {
 public:
  // Holds the file name as a view and the list by reference, so it must not outlive the parse
  // call.
  LineReader(std::string_view file, int line, std::vector<LanguageDiagnostic>& errors)
      : file_(file), line_(line), errors_(errors) {}
  void error(std::string message) {
    errors_.push_back({std::string(file_), line_, std::move(message)});
    failed_ = true;
  }
  bool failed() const { return failed_; }
  int line() const { return line_; }

 private:
  std::string_view file_;
  int line_;
  std::vector<LanguageDiagnostic>& errors_;
  bool failed_ = false;
};

// The quoted texts of a value, unescaped but still UTF-8.
std::vector<std::string> quoted_texts(std::string_view value, LineReader& in) {
  // On an error the result is empty and the reader is marked as failed, so callers test failed()
  // before using the texts.
  std::vector<std::string> texts;
  size_t i = 0;
  while (true) {
    while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
    // A '#' starts a comment only here, between texts; inside quotes it is an ordinary character.
    if (i == value.size() || value[i] == '#') break;
    if (value[i] != '"') {
      in.error("texts are written in double quotes, as in A1 = \"Not a number\"");
      return {};
    }
    std::string text;
    bool closed = false;
    for (++i; i < value.size(); ++i) {
      char c = value[i];
      if (c == '"') {
        closed = true;
        // Steps past the closing quote, so the search for the next text does not take it for an
        // opening one.
        ++i;
        break;
      }
      if (c == '\\') {
        if (i + 1 < value.size() && (value[i + 1] == '"' || value[i + 1] == '\\')) {
          // Consumes the escaped character together with its backslash, so that an escaped quote
          // does not end the text.
          text += value[++i];
          continue;
        }
        in.error("a backslash in a text must be written \\\\ (and a quote \\\")");
        return {};
      }
      text += c;
    }
    if (!closed) {
      in.error("the text has no closing double quote");
      return {};
    }
    texts.push_back(std::move(text));
  }
  if (texts.empty()) in.error("a text in double quotes is missing after '='");
  return texts;
}

std::string describe_code_point(std::string_view utf8, size_t at) {
  // Bytes of the form 10xxxxxx continue a UTF-8 character; taking them along shows the whole
  // character in the message, not a fragment.
  size_t end = at + 1;
  while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  return cat("'", utf8.substr(at, end - at), "'");
}

// UTF-8 to code page 437, reported against the line.
std::optional<std::string> to_cp437(std::string_view utf8, std::string_view what,
                                    LineReader& in) {
  size_t bad = 0;
  auto converted = pc::utf8_to_cp437(utf8, &bad);
  if (!converted) {
    in.error(cat(what, ": the character ", describe_code_point(utf8, bad),
                 " does not exist in code page 437 (or the line is not valid UTF-8)"));
  }
  return converted;
}

// Removes the hot-key marker '&' ("&&" is a plain '&') and returns the marked
// character's position among the code points, 1-based; 0 when no marker was found.
int take_hot_key_marker(std::string& text, std::string_view slot, LineReader& in) {
  // "A&&B&C" becomes "A&BC" with position 4: the pair counts as one character, and the single '&'
  // marks the C after it. On an error the text is left as it was.
  std::string plain;
  int position = 0, code_points = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') {
        plain += '&';
        ++code_points;
        ++i;
        continue;
      }
      if (position != 0) {
        in.error(cat(slot, ": only one character can be marked with '&'"));
        return 0;
      }
      if (i + 1 == text.size()) {
        in.error(cat(slot, ": the '&' at the end marks no character"));
        return 0;
      }
      position = code_points + 1;
      continue;
    }
    // Counts lead bytes only. Each code point becomes one byte in code page 437, so the position
    // also fits the converted text.
    if ((c & 0xC0) != 0x80) ++code_points;
    plain += static_cast<char>(c);
  }
  text = std::move(plain);
  return position;
}

void check_capacity(const std::string& cp437, int capacity, std::string_view what,
                    LineReader& in) {
  if (static_cast<int>(cp437.size()) > capacity) {
    in.error(cat(what, ": ", std::to_string(cp437.size()),
                 " characters, but the file holds at most ", std::to_string(capacity)));
  }
}

std::optional<SourceEntry> text_entry(SlotRef slot, std::string_view value, LineReader& in) {
  std::string name = slot_name(slot);
  auto texts = quoted_texts(value, in);
  if (in.failed()) return std::nullopt;
  bool option = slot.kind == SlotKind::option;
  // Three texts are accepted for an option label alone, so a count of 3 further down implies an
  // option.
  if (texts.size() != 1 && !(option && texts.size() == 3)) {
    in.error(cat(name, option ? ": give the label alone or the label and its two value captions"
                              : ": give exactly one text"));
    return std::nullopt;
  }
  SourceEntry entry;
  entry.slot = slot;
  entry.line = in.line();
  // An empty menu text or label has no character to mark, so no marker is asked for.
  if (slot_has_hot_key(slot) && !texts[0].empty()) {
    entry.hot_key = take_hot_key_marker(texts[0], name, in);
    if (!in.failed() && entry.hot_key == 0) {
      in.error(cat(name, ": mark the hot-key character with '&', as in \"&Options\""));
    }
  }
  if (in.failed()) return std::nullopt;
  auto text = to_cp437(texts[0], name, in);
  if (!text) return std::nullopt;
  entry.text = std::move(*text);
  // Measured after conversion: an accented letter counts once, although it takes two or more bytes
  // in UTF-8, and the marker does not count at all.
  check_capacity(entry.text, slot_capacity(slot), name, in);
  if (texts.size() == 3) {
    entry.has_captions = true;
    // Captions are converted without a search for markers, so '&' stays in them as written. The
    // loop ends at the first caption that fails.
    for (int which = 0; which < 2 && !in.failed(); ++which) {
      std::string what = cat(name, which == 0 ? " first caption" : " second caption");
      auto caption = to_cp437(texts[1 + which], what, in);
      if (!caption) break;
      check_capacity(*caption, L::kCaptionCapacity, what, in);
      entry.captions[which] = std::move(*caption);
    }
  }
  if (in.failed()) return std::nullopt;
  return entry;
}

std::optional<int> language_code_value(std::string_view value, LineReader& in) {
  std::string word = lower(value);
  if (word == "dutch") return 1;
  if (word == "english") return 2;
  if (word == "german") return 3;
  int code = -1;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), code);
  // The number must fill the whole value, so "2x" is refused; "-1" is read as a number but fails
  // the range test.
  if (ec == std::errc{} && end == value.data() + value.size() && code >= 0 && code <= 255) {
    return code;
  }
  in.error("language is Dutch, English, German or a code from 0 to 255");
  return std::nullopt;
}

std::optional<int> date_order_value(std::string_view value, LineReader& in) {
  std::string word = lower(value);
  if (word == "month-day") return 0;
  if (word == "day-month") return 1;
  in.error("date_order is month-day or day-month");
  return std::nullopt;
}

}  // namespace

LanguageSource language_source_parse(std::string_view source, std::string_view file_name,
                                     std::vector<LanguageDiagnostic>& errors) {
  LanguageSource out;
  // Filled before the value is read, so a slot whose first definition is rejected still counts as
  // given, and a second one is refused.
  std::map<SlotRef, int> seen;  // slot -> line of its first definition
  int line_number = 0;
  size_t pos = 0;
  while (pos < source.size()) {
    size_t end = source.find('\n', pos);
    // The last line may lack a newline; end is then the size of the source, and pos moves past it
    // and ends the loop.
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(pos, end - pos);
    pos = end + 1;
    ++line_number;
    // The UTF-8 byte order mark must go before trimming, or it would stick to the first name or
    // hide a '#'.
    if (line_number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;

    LineReader in(file_name, line_number, errors);
    // Splits at the first '=', so a quoted text may contain further ones.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      in.error("expected a name, '=' and a value, as in A1 = \"Not a number\"");
      continue;
    }
    std::string_view key = trim(line.substr(0, eq));
    std::string_view value = trim(line.substr(eq + 1));
    std::string key_word = lower(key);
    if (key_word == "language" || key_word == "date_order") {
      bool is_code = key_word == "language";
      // Refers to the line field of the setting at hand, where 0 means not yet given. It is set
      // only after a valid value, so a later line can still supply a setting whose first value was
      // refused.
      int& where = is_code ? out.language_code_line : out.date_order_line;
      if (where != 0) {
        in.error(cat(key, " is already given on line ", std::to_string(where)));
        continue;
      }
      auto parsed = is_code ? language_code_value(value, in) : date_order_value(value, in);
      if (!parsed) continue;
      (is_code ? out.language_code : out.date_order) = parsed;
      where = line_number;
      continue;
    }
    auto slot = slot_parse(key);
    if (!slot) {
      in.error(cat("'", key, "' is not a text of the language file (A1..A132, "
                   "B1..B170, M1.1..M14.10, K1.1..K20.5, V1..V3, Month1..Month12)"));
      continue;
    }
    auto [it, fresh] = seen.emplace(*slot, line_number);
    if (!fresh) {
      in.error(cat(slot_name(*slot), " is already given on line ", std::to_string(it->second)));
      continue;
    }
    if (auto entry = text_entry(*slot, value, in)) {
      out.entries.push_back(std::move(*entry));
    } else {
      // The diagnostic is already in errors; the slot is noted so that it is not reported again as
      // missing.
      out.rejected.push_back(*slot);
    }
  }
  return out;
}
