#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "lang/language_source.h"

struct LanguageCompilation {
  std::string bytes;  // the whole file; meaningful only when errors is empty
  std::vector<LanguageDiagnostic> errors;
  bool ok() const { return errors.empty(); }
};

enum class LanguageCompleteness {
  complete,  // every text the program shows must be given (a file to ship)
  partial,   // only what is given is checked (a fragment)
};

// Turns a language source (see language_source.h) into the binary language file.
LanguageCompilation compile_language(
    std::string_view source, std::string_view file_name,
    LanguageCompleteness completeness = LanguageCompleteness::complete);
