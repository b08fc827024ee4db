/*
 * Parses a text glyph source line by line into rows indexed by character code, and stops at the
 * first bad line with a message giving path and line number. Glyphs stored before that line remain
 * in the output, so a caller should use it only on success.
 */
#include "glyph_source.h"

#include <cctype>
#include <fstream>

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Running past the end of the string counts as a bad digit, so callers need no length check of
// their own.
bool parse_hex(const std::string& s, size_t pos, size_t n, int& v) {
  v = 0;
  for (size_t i = 0; i < n; ++i) {
    const int d = pos + i < s.size() ? hex_value(s[pos + i]) : -1;
    if (d < 0) return false;
    v = v * 16 + d;
  }
  return true;
}

}  // namespace

// The digits argument must not be zero, since it divides the row length. With 2 digits, "41 183C"
// stores the rows 0x18 and 0x3C under code 0x41.
bool read_glyph_source(const std::string& path, int digits, GlyphSource& out,
                       std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open";
    return false;
  }
  out.digits_per_row = digits;
  std::string line;
  // Zero until the first glyph sets the row count the others must match.
  size_t row_count = 0;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(n) + ": ";
    int code;
    if (line.size() < 4 || line[2] != ' ' || !parse_hex(line, 0, 2, code)) {
      error = where + "expected a code in two hex digits and a blank";
      return false;
    }
    const std::string hex = line.substr(3);
    if (hex.empty() || hex.size() % digits != 0) {
      error = where + "rows are not whole hex numbers";
      return false;
    }
    std::vector<uint8_t> rows;
    for (size_t i = 0; i < hex.size(); i += digits) {
      int v;
      if (!parse_hex(hex, i, digits, v)) {
        error = where + "bad hex digit";
        return false;
      }
      rows.push_back(static_cast<uint8_t>(v));
    }
    if (row_count != 0 && rows.size() != row_count) {
      error = where + "glyph has " + std::to_string(rows.size()) + " rows, others " +
              std::to_string(row_count);
      return false;
    }
    // A stored glyph has at least one row, so a non-empty entry means a repeat.
    if (!out.rows[code].empty()) {
      error = where + "code given twice";
      return false;
    }
    row_count = rows.size();
    out.rows[code] = std::move(rows);
  }
  return true;
}
