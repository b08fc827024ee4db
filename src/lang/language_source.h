#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/language_slots.h"

// The readable source of a language file, one setting or text a line:
//
//   # a comment
//   language   = English                 (Dutch 1, English 2, German 3, or a number)
//   date_order = month-day               (or day-month)
//   Month3     = "Mar"
//   A27        = "Menu"
//   M1.1       = "&Input system"         (& marks the hot key; && is a plain &)
//   K1.4       = "&Grid lines" "off" "on"  (label, caption for off, caption for on)
//
// Texts are UTF-8 in double quotes (\" and \\ inside them) and are stored in code
// page 437. A comment may also follow the last text of a line.

struct LanguageDiagnostic {
  std::string file;
  int line = 0;  // 0: about the file as a whole
  std::string message;
  std::string text() const;  // "file:line: message"
};

struct SourceEntry {
  SlotRef slot;
  int line = 0;
  std::string text;      // code page 437, hot-key marker removed
  int hot_key = 0;       // 1-based position in text; 0 when the slot has none
  std::string captions[2];  // option labels: the value captions for 0 and 1
  bool has_captions = false;
};

struct LanguageSource {
  std::optional<int> language_code;
  int language_code_line = 0;
  std::optional<int> date_order;  // 0 month before day, 1 day before month
  int date_order_line = 0;
  std::vector<SourceEntry> entries;  // in the order of the file, no slot twice
  std::vector<SlotRef> rejected;     // given, but on a line that was reported
};

// Reads a whole source; every line it cannot take is reported and left out.
LanguageSource language_source_parse(std::string_view source, std::string_view file_name,
                                     std::vector<LanguageDiagnostic>& errors);
