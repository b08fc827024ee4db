/*
 * Converts a UTF-8 help source into code page 437 text with CR LF line ends, checking section
 * numbers, characters and line widths on the way. convert runs one Converter over the source:
 * lines go either to a directive handler or to text_line, and included fragments pass through the
 * same path. Problems are collected rather than stopping the run, and output is produced only when
 * there are none.
 */
#include "help_source.h"

#include <cstdio>
#include <utility>

#include "platform/cp437.h"

namespace helpconv {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Messages are glued with append rather than operator+ on temporaries, which g++ 12
// misreads as overlapping copies under -O2 (-Wrestrict).
template <class... Parts>
std::string join(const Parts&... parts) {
  std::string s;
  (s.append(std::string_view(parts)), ...);
  return s;
}

// Pads to at least four digits, so é gives U+00E9.
std::string hex_code(char32_t u) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(u));
  return buf;
}

// Lines of a source: a byte-order mark is dropped, CR LF and LF both end a line, and
// trailing blanks go (they are invisible and would only count against the width).
std::vector<std::string> split_lines(std::string_view text) {
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  std::vector<std::string> lines;
  while (!text.empty()) {
    // Without a final LF, end is npos and substr takes the remainder as the last line. With one,
    // the text is then empty and no extra line appears: "a\n" gives one line, "a\n\n" two.
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // The CR has to go first, or blanks in front of it would not be at the end of the line and
    // would survive.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

// 1-based character position of a byte offset in UTF-8 text.
size_t column_of(std::string_view utf8, size_t offset) {
  size_t column = 1;
  // Continuation bytes have the form 10xxxxxx and are not counted. In "é!" the '!' is at byte
  // offset 2 but in column 2.
  for (size_t i = 0; i < offset && i < utf8.size(); ++i)
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++column;
  return column;
}

// The character starting at a byte offset and its length in bytes; nullopt when the
// UTF-8 there is malformed.
std::optional<std::pair<char32_t, size_t>> decode_at(std::string_view s, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = byte(at);
  size_t len;
  char32_t u;
  // The high bits of the lead byte give the length, the rest the top bits of the character. E2 82
  // AC starts as 2, becomes 0x82, then 0x20AC.
  if (lead < 0x80) {
    len = 1;
    u = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    len = 2;
    u = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3;
    u = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4;
    u = lead & 0x07;
  } else
    return std::nullopt;
  // This must precede the loop, which reads the continuation bytes without a bounds check.
  if (at + len > s.size()) return std::nullopt;
  for (size_t k = 1; k < len; ++k) {
    if ((byte(at + k) & 0xC0) != 0x80) return std::nullopt;
    u = (u << 6) | (byte(at + k) & 0x3F);
  }
  return std::pair{u, len};
}

// Codes the code page draws as symbols but a DOS text file cannot carry as text.
const char* reserved_code_role(unsigned char code) {
  // text_line rejects raw control bytes before conversion, so these codes come from symbols such
  // as →, which is code 26.
  switch (code) {
    case 9:
      return "a tab";
    case 10:
    case 13:
      return "a line end";
    case 16:
      return "the section mark";
    case 26:
      return "the end-of-file mark";
    default:
      return nullptr;
  }
}

bool is_blank(std::string_view line) {
  return line.find_first_not_of(' ') == std::string_view::npos;
}

// Holds the state of a single conversion: the lines so far, the problems, the next section number
// and the section still open. finish moves the problems out, so an instance serves one source
// only.
class Converter {
 public:
  explicit Converter(const FragmentLoader& load) : load_(load) {}

  Conversion finish(const std::string& file, std::string_view text) {
    auto lines = split_lines(text);
    for (size_t i = 0; i < lines.size(); ++i) take(file, i + 1, lines[i], false);
    // A section is otherwise closed only by the next @section, so the last one needs this call to
    // be checked for text. Padding comes before the size check, so the added blank lines count
    // towards kMaxLines.
    close_section();
    pad_last_section();
    if (out_lines_.size() > kMaxLines)
      problem(file, 0, 0,
              join(std::to_string(out_lines_.size()), " lines; the help window keeps at most ",
                   std::to_string(kMaxLines)));
    Conversion result;
    result.problems = std::move(problems_);
    if (result.problems.empty())
      for (const auto& l : out_lines_) result.output.append(l).append("\r\n");
    return result;
  }

 private:
  void problem(const std::string& file, size_t line, size_t column, std::string message) {
    problems_.push_back({file, line, column, std::move(message)});
  }

  // Only an '@' in the first column makes a directive. Since fragments may not hold directives, an
  // include cannot nest or loop.
  void take(const std::string& file, size_t number, const std::string& line, bool in_fragment) {
    if (!line.empty() && line[0] == '@') {
      if (in_fragment)
        problem(file, number, 1, "directives are not allowed in a fragment");
      else
        directive(file, number, line);
      return;
    }
    text_line(file, number, line);
  }

  void directive(const std::string& file, size_t number, const std::string& line) {
    size_t blank = line.find(' ');
    std::string word = line.substr(0, blank);
    // split_lines has removed trailing blanks, so a blank found here is always followed by another
    // character and substr gets a valid position.
    std::string rest =
        blank == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', blank));
    if (word == "@section") {
      section(file, number, rest);
    } else if (word == "@include") {
      include(file, number, rest);
    } else {
      problem(file, number, 1, join("unknown directive '", word, "' (known: @section, @include)"));
    }
  }

  void section(const std::string& file, size_t number, const std::string& rest) {
    size_t digits = rest.find_first_not_of("0123456789");
    std::string wanted = std::to_string(next_section_);
    // The number is compared as text, so "01" does not pass for 1. A title may follow after a
    // blank, as in "@section 3 Printing", but it is not written to the output. On a mismatch
    // next_section_ stays put and the following text still belongs to the section already open.
    if (rest.substr(0, digits) != wanted || (digits != std::string::npos && rest[digits] != ' ')) {
      problem(file, number, 1, join("expected '@section ", wanted, "'"));
      return;
    }
    close_section();
    // Taken before the push, so it is the index the mark line is about to get.
    last_mark_ = out_lines_.size();
    out_lines_.push_back(std::string(1, kSectionMark));
    open_ = Open{file, number, next_section_, false};
    ++next_section_;
  }

  void include(const std::string& file, size_t number, const std::string& name) {
    bool plain =
        !name.empty() && name.find_first_not_of(
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") ==
                             std::string::npos;
    if (!plain) {
      problem(file, number, 1, "'@include' wants a fragment name of letters, digits, '_' or '-'");
      return;
    }
    auto fragment = load_(name);
    if (!fragment) {
      problem(file, number, 1, join("fragment '", name, "' not found"));
      return;
    }
    auto lines = split_lines(fragment->text);
    // Fragment lines carry the fragment's own file name and numbering, so problems point to the
    // place to edit.
    for (size_t i = 0; i < lines.size(); ++i) take(fragment->file, i + 1, lines[i], true);
  }

  // A bad character drops the line after its first problem, whereas an overlong line is reported
  // and still kept.
  void text_line(const std::string& file, size_t number, const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
      // Where char is signed, bytes of 0x80 and up would be negative and be taken for control
      // characters without this cast.
      unsigned char c = static_cast<unsigned char>(line[i]);
      if (c < 0x20 || c == 0x7F) {
        problem(file, number, column_of(line, i),
                join("control character ", hex_code(c), " is not text (use blanks, not tabs)"));
        return;
      }
    }
    size_t bad = 0;
    auto cp437 = pc::utf8_to_cp437(line, &bad);
    if (!cp437) {
      problem(file, number, column_of(line, bad), unconvertible(line, bad));
      return;
    }
    // After conversion each character is one byte, so i + 1 is already the column and column_of is
    // not needed.
    for (size_t i = 0; i < cp437->size(); ++i) {
      unsigned char code = static_cast<unsigned char>((*cp437)[i]);
      if (const char* role = reserved_code_role(code)) {
        problem(
            file, number, i + 1,
            join("'", pc::cp437_to_utf8(std::string(1, static_cast<char>(code))), "' is code ",
                 std::to_string(code), ", ", role, " in a DOS text file; write it another way"));
        return;
      }
    }
    if (cp437->size() > kMaxLineChars)
      problem(file, number, kMaxLineChars + 1,
              join("line has ", std::to_string(cp437->size()),
                   " characters; the help window shows ", std::to_string(kMaxLineChars)));
    // Text before the first section is kept but counts for no section. The test has to come before
    // the line is moved away.
    if (!is_blank(*cp437) && open_) open_->has_text = true;
    out_lines_.push_back(std::move(*cp437));
  }

  // What went wrong at a byte that did not convert: malformed UTF-8 or a character
  // the code page lacks.
  static std::string unconvertible(std::string_view line, size_t at) {
    auto u = decode_at(line, at);
    if (!u) return "malformed UTF-8";
    return join("'", line.substr(at, u->second), "' (", hex_code(u->first),
                ") is not in code page 437");
  }

  // Does nothing when no section is open. The problem is placed at the @section line, which is why
  // Open keeps its file and line.
  void close_section() {
    if (open_ && !open_->has_text)
      problem(open_->file, open_->line, 1,
              join("section ", std::to_string(open_->number), " has no text"));
    open_.reset();
  }

  // The window never starts below the last full page, so a short last section would
  // open with the end of the one before it; blank lines let it open at its own start.
  void pad_last_section() {
    // Pads until the mark is followed by at least kPageLines lines. If that were 20, a mark at
    // index 100 would need 121 lines in all.
    if (!last_mark_) return;
    while (out_lines_.size() - *last_mark_ < kPageLines + 1) out_lines_.emplace_back();
  }

  struct Open {
    std::string file;
    size_t line;
    size_t number;
    bool has_text;
  };

  // A reference, not a copy, so the loader must outlive the converter.
  const FragmentLoader& load_;
  std::vector<std::string> out_lines_;
  std::vector<Problem> problems_;
  size_t next_section_ = 1;
  std::optional<Open> open_;
  std::optional<size_t> last_mark_;  // index of the last section mark in out_lines_
};

}  // namespace

// Gives "file:12:5: message", "file:12: message" or "file: message", depending on which positions
// are set.
std::string describe(const Problem& p) {
  std::string place = p.file;
  if (p.line > 0) place = join(place, ":", std::to_string(p.line));
  if (p.line > 0 && p.column > 0) place = join(place, ":", std::to_string(p.column));
  return join(place, ": ", p.message);
}

Conversion convert(const std::string& file_name, std::string_view utf8_text,
                   const FragmentLoader& load_fragment) {
  return Converter(load_fragment).finish(file_name, utf8_text);
}

}  // namespace helpconv
