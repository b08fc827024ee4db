#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Help texts are written in UTF-8 with two directives and become the code page 437
// text files that the help window reads:
//   @section N [note]   starts section N (1, 2, 3, ... in order); written as a line
//                       holding only character 16, which is how the window finds it
//   @include NAME       the lines of the fragment NAME.inc (no directives inside)
// Every other line is text. The window shows a blank and 68 characters per line and
// keeps at most 255 lines, so longer lines and files are refused rather than cut.

namespace helpconv {

constexpr size_t kMaxLineChars = 68;  // window columns 6..74 after the leading blank
constexpr size_t kMaxLines = 255;     // size of the window's line table
constexpr size_t kPageLines = 15;     // rows the window shows at once
constexpr char kSectionMark = 16;     // Ctrl-P at the start of a line

struct Problem {
  std::string file;
  size_t line = 0;    // 1-based
  size_t column = 0;  // 1-based character position, 0 when the whole line is meant
  std::string message;
};

std::string describe(const Problem& p);  // "file:line:column: message"

struct Fragment {
  std::string file;  // the name problems are reported under
  std::string text;
};
// Reads a fragment by name; nullopt when there is none.
using FragmentLoader = std::function<std::optional<Fragment>(const std::string& name)>;

struct Conversion {
  std::string output;  // CP437 bytes, every line ended by CR LF
  std::vector<Problem> problems;
  bool ok() const { return problems.empty(); }
};

Conversion convert(const std::string& file_name, std::string_view utf8_text,
                   const FragmentLoader& load_fragment);

}  // namespace helpconv
