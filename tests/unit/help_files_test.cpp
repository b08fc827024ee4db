// The shipped help files, and the converter that makes them from their UTF-8 texts.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr size_t kWindowChars = 68;  // a blank and 68 characters fill the window row
// The pager keeps this many lines and drops the rest, so a longer file would lose its end.
constexpr size_t kMaxLines = 255;
constexpr size_t kPageLines = 15;
// A line that starts with this byte begins a new section; the converter writes it for "@section".
constexpr char kMark = 16;

// Binary mode keeps CR and LF as they are, which the line-end checks depend on. A file that cannot
// be opened reads as an empty string.
std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the file is complete before a
// command reads it.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Lines of a DOS text file; false when a line end is not CR LF or the last line has none.
bool split_dos_lines(const std::string& bytes, std::vector<std::string>& lines) {
  size_t at = 0;
  while (at < bytes.size()) {
    size_t lf = bytes.find('\n', at);
    // The test for lf == at comes before the look at bytes[lf - 1], so a file that begins with LF
    // never reads in front of the string.
    if (lf == std::string::npos || lf == at || bytes[lf - 1] != '\r') return false;
    // The length leaves out the CR: for "ab" CR LF at 0, lf is 3 and the length is 2.
    std::string line = bytes.substr(at, lf - 1 - at);
    // A stray CR inside the line fails too. Lines split before the fault stay in the vector.
    if (line.find('\r') != std::string::npos) return false;
    lines.push_back(line);
    at = lf + 1;
  }
  return true;
}

// ---------------------------------------------------------------------------------
// Shipped files: each topic with the highest section any screen opens it at.

struct Topic {
  const char* name;
  size_t highest_section;
};

// Main menu and feedback loop open at the top; the options at 0 (main options) and 2
// (plot switches); the input menu at its entries 1..5; the time screen at 2..7 (1 is
// its input form); the frequency screen at its entries 1..7; the history browser at 1
// (saving) and 3 (deleting).
const Topic kTopics[] = {
    {"MAINHLP", 0},  {"OPTIHLP", 2},  {"INPUTHLP", 5}, {"TIMEHLP", 7},
    {"FREQUHLP", 7}, {"FEEDBHLP", 0}, {"SYSTHLP", 3},
};
const char* const kLanguages[] = {"ENG", "NED", "DEU"};

// GoogleTest finds this overload by argument-dependent lookup and prints the topic name in place
// of the bytes of the struct.
void PrintTo(const Topic& t, std::ostream* os) { *os << t.name; }

// EXPECT is used because ASSERT needs a function that returns void. After a failure the caller
// still gets the lines split so far, perhaps none.
std::vector<std::string> help_lines(const std::string& topic, const std::string& language) {
  fs::path path = fs::path(KOVAL_DIST_DIR) / (topic + "." + language);
  std::vector<std::string> lines;
  EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(split_dos_lines(read_bytes(path), lines)) << path << ": not CR LF lines";
  return lines;
}

// Line numbers (1-based) at which the sections start, section 0 first.
std::vector<size_t> section_starts(const std::vector<std::string>& lines) {
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i][0] == kMark) starts.push_back(i + 1);
  return starts;
}

// Seven topics in three languages make 21 runs of each test below.
class HelpFile : public ::testing::TestWithParam<std::tuple<Topic, const char*>> {};

TEST_P(HelpFile, FitsTheHelpWindowAsCodePage437Text) {
  auto [topic, language] = GetParam();
  auto lines = help_lines(topic.name, language);
  ASSERT_FALSE(lines.empty());
  EXPECT_LE(lines.size(), kMaxLines);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_LE(l.size(), kWindowChars);
    if (!l.empty() && l[0] == kMark) {
      // The loop moves on after a mark line, because byte 16 would fail the control code check
      // below.
      EXPECT_EQ(l.size(), 1u) << "a section line carries nothing else";
      continue;
    }
    for (size_t k = 0; k < l.size(); ++k) {
      // Where char is signed, bytes from 128 up are negative and would be taken for control codes
      // without this cast.
      unsigned char c = static_cast<unsigned char>(l[k]);
      EXPECT_GE(c, 32) << "control code at column " << k + 1;
      // A UTF-8 sequence left unconverted shows as two box or Greek glyphs.
      if (k + 1 < l.size() && c >= 0xC2 && c <= 0xF4) {
        unsigned char next = static_cast<unsigned char>(l[k + 1]);
        EXPECT_FALSE(next >= 0x80 && next <= 0xBF) << "UTF-8 bytes at column " << k + 1;
      }
    }
  }
}

TEST_P(HelpFile, EverySectionTheScreensOpenStartsAtItsHeading) {
  auto [topic, language] = GetParam();
  auto lines = help_lines(topic.name, language);
  auto starts = section_starts(lines);
  // Section 0 is counted as well, so a topic opened up to section 5 needs six starts. The
  // assertion also keeps starts[k] in range.
  ASSERT_GT(starts.size(), topic.highest_section) << "too few sections";
  for (size_t k = 0; k <= topic.highest_section; ++k) {
    SCOPED_TRACE("section " + std::to_string(k));
    // The window opens at the line after the mark, but never below the last full page.
    size_t wanted = starts[k] + 1;
    size_t shown = std::max<size_t>(1, std::min(wanted, lines.size() + 1 - kPageLines));
    EXPECT_EQ(shown, wanted) << "the section would open inside the one before it";
    // A mark on the last line gives wanted one past the end; stopping here protects the index
    // below.
    ASSERT_LE(wanted, lines.size());
    EXPECT_NE(lines[wanted - 1].find_first_not_of(' '), std::string::npos)
        << "the first line shown is blank";
  }
}

INSTANTIATE_TEST_SUITE_P(AllTopics, HelpFile,
                         ::testing::Combine(::testing::ValuesIn(kTopics),
                                            ::testing::ValuesIn(kLanguages)),
                         [](const auto& info) {
                           // Test names must be unique and made of letters, digits and
                           // underscores, as in MAINHLP_ENG.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param);
                         });

// The highest section in kTopics holds for all languages, so a translation that lacks a mark would
// shift the later sections. Only the counts are compared, not the texts.
TEST(HelpFiles, TheThreeLanguagesHaveTheSameSections) {
  for (const Topic& topic : kTopics) {
    SCOPED_TRACE(topic.name);
    size_t english = section_starts(help_lines(topic.name, "ENG")).size();
    EXPECT_EQ(section_starts(help_lines(topic.name, "NED")).size(), english);
    EXPECT_EQ(section_starts(help_lines(topic.name, "DEU")).size(), english);
  }
}

// ---------------------------------------------------------------------------------
// The converter, run as the build runs it.

struct ConverterRun {
  // The exit code, or -1 when the command did not exit normally.
  int status;
  std::string messages;
  bool output_exists;
  std::string output;
};

// Each test works in a directory of its own; the process id and test name in its path keep
// parallel runs apart.
class Converter : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("helpconv_test_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  ConverterRun convert(const std::string& source,
                       const std::map<std::string, std::string>& fragments) {
    fs::path tool = fs::path(KOVAL_DIST_DIR).parent_path() / "bin" / "helpconv";
    EXPECT_TRUE(fs::exists(tool)) << tool;
    // Fragments lie beside in.txt under the name that "@include" gives. They stay there for later
    // cases of the same test, so the missing fragment case uses a name that no case writes.
    for (const auto& [name, text] : fragments) write_bytes(dir_ / (name + ".inc"), text);
    write_bytes(dir_ / "in.txt", source);
    fs::path out = dir_ / "OUT.ENG";
    // With an older file in place, success has to replace it and a refusal has to remove it.
    write_bytes(out, "an older file");
    fs::path err = dir_ / "messages";
    // Single quotes keep paths with blanks whole. Only the error stream is caught, so messages
    // must go there.
    std::string command = "'" + tool.string() + "' '" + (dir_ / "in.txt").string() + "' '" +
                          out.string() + "' 2> '" + err.string() + "'";
    int raw = std::system(command.c_str());
    // std::system returns a wait status, and WEXITSTATUS means something only after WIFEXITED.
    ConverterRun r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_bytes(err), fs::exists(out), ""};
    if (r.output_exists) r.output = read_bytes(out);
    return r;
  }

  fs::path dir_;
};

std::string repeat(const std::string& s, size_t n) {
  std::string r;
  for (size_t i = 0; i < n; ++i) r += s;
  return r;
}

struct Accepted {
  const char* what;
  std::string source;
  std::map<std::string, std::string> fragments;
  std::string expected;
};

// The last section is padded to 15 lines: one text line gets 14 empty ones, 14 get one, 15 get
// none. A text without sections is not padded, and a last line without a line end still gets CR
// LF. One literal is split after \xE1 because the hex escape would otherwise take in the "e" that
// follows.
TEST_F(Converter, WritesCodePage437LinesWithDosLineEnds) {
  const Accepted cases[] = {
      // The mark is line 2, so 17 lines let the window open the section at line 3.
      {"section mark, last section padded to a page",
       "Intro\n@section 1  note\nFirst\n",
       {},
       "Intro\r\n\x10\r\nFirst\r\n" + repeat("\r\n", 14)},
      {"a full last page needs no padding",
       "@section 1\n" + repeat("x\n", 15),
       {},
       "\x10\r\n" + repeat("x\r\n", 15)},
      {"one line short of a page",
       "@section 1\n" + repeat("x\n", 14),
       {},
       "\x10\r\n" + repeat("x\r\n", 14) + "\r\n"},
      {"letters and signs of the code page",
       "Größe 5° π ± ≤ σ\n",
       {},
       "Gr\x94\xE1"
       "e 5\xF8 \xE3 \xF1 \xF3 \xE5\r\n"},
      {"byte-order mark, CR LF and trailing blanks",
       "\xEF\xBB\xBFone  \r\ntwo\r\n",
       {},
       "one\r\ntwo\r\n"},
      {"68 characters fit, an umlaut counts once",
       repeat("a", 67) + "ü\n",
       {},
       repeat("a", 67) + "\x81\r\n"},
      {"fragment lines take the place of the include",
       "A\n@include PART\nB",
       {{"PART", "x\ny\n"}},
       "A\r\nx\r\ny\r\nB\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConverterRun r = convert(c.source, c.fragments);
    EXPECT_EQ(r.status, 0) << r.messages;
    // A successful run must print no messages at all.
    EXPECT_EQ(r.messages, "");
    EXPECT_EQ(r.output, c.expected);
  }
}

// Every string in message_parts must occur somewhere in the messages; the words around them are
// free.
struct Refused {
  const char* what;
  std::string source;
  std::map<std::string, std::string> fragments;
  std::vector<std::string> message_parts;
};

// Character faults are reported with a column counted from 1: the euro sign in "Preis 5 €" is at
// 9. Faults in directives are matched by line only. A fault inside a fragment names the fragment
// and its own line, and an empty section is reported at its mark, not at the next one.
TEST_F(Converter, RefusesWithFileAndLineAndLeavesNoOutput) {
  const Refused cases[] = {
      {"line longer than the window",
       "ok\n" + repeat("a", 69) + "\n",
       {},
       {"in.txt:2:69:", "69 characters"}},
      {"character missing from the code page", "a\nb\nPreis 5 €\n", {}, {"in.txt:3:9:", "U+20AC"}},
      {"tab", "a\tb\n", {}, {"in.txt:1:2:", "U+0009"}},
      {"arrow that would be the end-of-file mark", "go → on\n", {}, {"in.txt:1:4:", "code 26"}},
      {"glyph that would be a section mark", "► x\n", {}, {"in.txt:1:1:", "code 16"}},
      {"malformed UTF-8", "ab\xC3(\n", {}, {"in.txt:1:3:", "malformed"}},
      {"section out of order", "x\n@section 2\ny\n", {}, {"in.txt:2:", "@section 1"}},
      {"section without text",
       "x\n@section 1\n\n@section 2\ny\n",
       {},
       {"in.txt:2:", "section 1 has no text"}},
      {"unknown directive", "@sektion 1\nx\n", {}, {"in.txt:1:", "unknown directive"}},
      {"missing fragment", "@include NONE\n", {}, {"in.txt:1:", "NONE"}},
      {"bad character inside a fragment",
       "A\n@include PART\n",
       {{"PART", "ok\nbad €\n"}},
       {"PART.inc:2:5:", "U+20AC"}},
      {"directive inside a fragment",
       "A\n@include PART\n",
       {{"PART", "@section 1\nx\n"}},
       {"PART.inc:1:", "not allowed"}},
      {"more lines than the window keeps", repeat("x\n", 256), {}, {"in.txt", "256 lines"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConverterRun r = convert(c.source, c.fragments);
    EXPECT_NE(r.status, 0);
    for (const auto& part : c.message_parts)
      EXPECT_NE(r.messages.find(part), std::string::npos)
          << "missing '" << part << "' in: " << r.messages;
    // convert() put an older file there, so its absence shows that the converter deleted it.
    EXPECT_FALSE(r.output_exists);
  }
}

}  // namespace
