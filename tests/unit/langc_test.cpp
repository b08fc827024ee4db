// The language compiler: what it refuses (always with file and line), where it puts
// each text in the binary file, and the three shipped sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lang/language_compiler.h"

namespace {

std::string joined(const LanguageCompilation& c) {
  std::string out;
  for (const auto& d : c.errors) out += d.text() + "\n";
  return out;
}

LanguageCompilation fragment(const std::string& source) {
  return compile_language(source, "frag.lng", LanguageCompleteness::partial);
}

struct Refusal {
  const char* what;
  const char* source;
  const char* expected;  // the whole message is "frag.lng:<line>: ..." and holds this
};

// Mistakes in the file itself; the bad line is always line 2, after a good one.
const Refusal kSourceRefusals[] = {
    {"text over the capacity", "A1 = \"ok\"\nA26 = \"123456789012345678901234567\"",
     "frag.lng:2: A26: 27 characters, but the file holds at most 25"},
    {"over capacity counted in characters, not bytes",
     "A1 = \"ok\"\nA26 = \"ääääääääääääääääääääääääää\"", "frag.lng:2: A26: 26 characters"},
    {"caption over its capacity", "A1 = \"ok\"\nK1.2 = \"&Polar\" \"rect\" \"polar\"",
     "frag.lng:2: K1.2 second caption: 5 characters, but the file holds at most 4"},
    {"character missing from the code page", "A1 = \"ok\"\nA26 = \"-Menü ω\"",
     "frag.lng:2: A26: the character 'ω' does not exist in code page 437"},
    {"euro sign", "A1 = \"ok\"\nB2 = \"10 €\"", "frag.lng:2: B2: the character '€'"},
    {"hot-key marker at the end", "A1 = \"ok\"\nM1.1 = \"Input&\"",
     "frag.lng:2: M1.1: the '&' at the end marks no character"},
    {"hot key not marked", "A1 = \"ok\"\nM2.1 = \"Poles\"",
     "frag.lng:2: M2.1: mark the hot-key character with '&'"},
    {"two hot-key markers", "A1 = \"ok\"\nK6.1 = \"&Caption &line\" \"off\" \"on\"",
     "frag.lng:2: K6.1: only one character can be marked"},
    {"unknown slot", "A1 = \"ok\"\nA133 = \"x\"", "frag.lng:2: 'A133' is not a text"},
    {"menu beyond the file", "A1 = \"ok\"\nM15.1 = \"&x\"", "frag.lng:2: 'M15.1' is not"},
    {"entry beyond its menu", "A1 = \"ok\"\nM1.11 = \"&x\"", "frag.lng:2: 'M1.11' is not"},
    {"leading zero", "A1 = \"ok\"\nA07 = \"x\"", "frag.lng:2: 'A07' is not"},
    {"doubled slot", "A1 = \"ok\"\na1 = \"again\"", "frag.lng:2: A1 is already given on line 1"},
    {"doubled setting", "language = Dutch\nlanguage = German", "frag.lng:2: language is already"},
    {"no equals sign", "A1 = \"ok\"\nA2 \"Back\"", "frag.lng:2: expected a name, '=' and a value"},
    {"text without quotes", "A1 = \"ok\"\nA2 = Back", "frag.lng:2: texts are written in double"},
    {"unclosed quote", "A1 = \"ok\"\nA2 = \"Back", "frag.lng:2: the text has no closing"},
    {"unknown escape", "A1 = \"ok\"\nB2 = \"C:\\KOVAL\"", "frag.lng:2: a backslash in a text"},
    {"two texts for a plain slot", "A1 = \"ok\"\nA2 = \"a\" \"b\"", "frag.lng:2: A2: give exactly"},
    {"one caption only", "A1 = \"ok\"\nK1.4 = \"&Grid\" \"off\"",
     "frag.lng:2: K1.4: give the label"},
    {"language not known", "A1 = \"ok\"\nlanguage = Klingon", "frag.lng:2: language is Dutch"},
    {"date order not known", "A1 = \"ok\"\ndate_order = year-first", "frag.lng:2: date_order is"},
};

class SourceRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(SourceRefusalTest, NamesFileAndLine) {
  LanguageCompilation c = fragment(GetParam().source);
  EXPECT_FALSE(c.ok());
  EXPECT_NE(joined(c).find(GetParam().expected), std::string::npos) << joined(c);
}

INSTANTIATE_TEST_SUITE_P(Compiler, SourceRefusalTest, ::testing::ValuesIn(kSourceRefusals));

// What the screens need of the texts: room, exact widths, letters under click zones,
// hot keys. An empty expectation means the fragment is accepted.
const Refusal kProgramRules[] = {
    {"key-line label too long", "A1 = \"ok\"\nA27 = \"-Menu1\"",
     "frag.lng:2: A27: 6 characters, but only 5 fit"},
    {"key-line label that fits", "A27 = \"-Menu\"", ""},
    {"exact width missed", "A1 = \"ok\"\nA3 = \"Real part =\"",
     "frag.lng:2: A3: must have exactly 13 characters"},
    {"exact width padded with blanks", "A3 = \"Real part =  \"", ""},
    {"texts printed together too long",
     "A57 = \"-Edit\"\nA27 = \"-Back\"\nA28 = \"-Next1234\"\nA49 = \"-Menu12345\"\nA36 = "
     "\"-Print\"",
     "frag.lng:5: A57 + A27 + A28 + A49 + A36: 35 characters together, but only 34 fit"},
    {"yes letter away from its click zone", "A1 = \"ok\"\nB27 = \"Discrete? (Y/N)\"",
     "frag.lng:2: B27: character 6 from the end must be 'Y' or 'J'"},
    {"yes as J and no as N", "B27 = \"Discreet systeem (J/N)? \"", ""},
    {"no letter of a two-word caption", "A1 = \"ok\"\nA116 = \"Yes  No\"",
     "frag.lng:2: A116: character 5 must be 'N'"},
    {"unit without its leading blank", "A1 = \"ok\"\nA40 = \"degrees\"",
     "frag.lng:2: A40: character 1 must be a blank"},
    {"directory letter the save dialog cannot take", "A1 = \"ok\"\nB42 = \"Change directory\"",
     "frag.lng:2: B42: character 1 must be 'D' or 'V'"},
    {"plot key letters moved", "A1 = \"ok\"\nB91 = \"A-Asym  R-Draw C-Clr\"",
     "frag.lng:2: B91: character 8 must be 'R'"},
    {"factor question without its keys", "A1 = \"ok\"\nB13 = \"Single or double factor? \"",
     "frag.lng:2: B13: must name the key E or S as a letter on its own"},
    {"factor question with its keys", "B13 = \"Einfach oder doppelt (E/D)? \"", ""},
    {"menu hot keys clash", "M1.2 = \"&Time response\"\nM1.4 = \"&Transfer\"",
     "frag.lng:2: M1.4: the hot key 'T' is already taken by M1.2 in the main menu"},
    {"menu hot keys clash in either case", "M5.1 = \"Bode &amplitude\"\nM5.2 = \"&Amplitude\"",
     "frag.lng:2: M5.2: the hot key 'A' is already taken by M5.1"},
    {"same letter in different menus", "M1.2 = \"&Time\"\nM4.1 = \"&Table\"", ""},
    {"menu hot key on a blank", "A1 = \"ok\"\nM1.1 = \"Input& system\"",
     "frag.lng:2: M1.1: the hot key ' ' must be a letter or a digit"},
    {"option hot key in lower case", "A1 = \"ok\"\nK6.2 = \"G&rid lines\" \"off\" \"on\"",
     "frag.lng:2: K6.2: the hot key 'r' must be an upper-case letter"},
    {"option hot keys clash",
     "K6.1 = \"&Caption\" \"off\" \"on\"\nK6.2 = \"&Curves\" \"off\" \"on\"",
     "frag.lng:2: K6.2: the hot key 'C' is already taken by K6.1"},
    {"captions left out where they are shown", "A1 = \"ok\"\nK16.1 = \"&Store curve\"",
     "frag.lng:2: K16.1: give the label and its two value captions"},
    {"choice letters clash", "A13 = \"Poles\"\nA16 = \"Polynomials\"",
     "frag.lng:2: A16: its first letter 'P' is already the key of A13"},
    {"choice letter in lower case", "A1 = \"ok\"\nA18 = \"factors\"",
     "frag.lng:2: A18: its first letter is the key of the quick-edit choice"},
    {"replacement entry with another hot key", "M3.2 = \"&Partial X(s)\"\nM3.8 = \"Pa&rtial X(z)\"",
     "frag.lng:2: M3.8: stands in place of M3.2, so its hot key must be character 1"},
    {"month of four letters", "A1 = \"ok\"\nMonth9 = \"Sept\"",
     "frag.lng:2: Month9: 4 characters, but the file holds at most 3"},
    {"month the plot font cannot draw", "A1 = \"ok\"\nMonth3 = \"Mär\"",
     "frag.lng:2: Month3: the plots draw the date in a font without 'ä'"},
    {"used text left empty", "A1 = \"ok\"\nA26 = \"\"",
     "frag.lng:2: A26: the program shows this text, so it must not be empty"},
    {"unused text may stay empty", "A25 = \"\"", ""},
};

class ProgramRuleTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(ProgramRuleTest, RefusesWhatTheScreensCannotShow) {
  LanguageCompilation c = fragment(GetParam().source);
  if (std::string(GetParam().expected).empty()) {
    EXPECT_TRUE(c.ok()) << joined(c);
  } else {
    EXPECT_NE(joined(c).find(GetParam().expected), std::string::npos) << joined(c);
  }
}

INSTANTIATE_TEST_SUITE_P(Compiler, ProgramRuleTest, ::testing::ValuesIn(kProgramRules));

TEST(LanguageCompiler, ACompleteFileNeedsEveryShownTextAndBothSettings) {
  LanguageCompilation c = compile_language(
      "A1 = \"Not a number\"\nA2 = \"1234567890123456789012345678\"\n", "full.lng");
  std::string all = joined(c);
  EXPECT_NE(all.find("full.lng: A26 is missing; the program shows it"), std::string::npos);
  EXPECT_NE(all.find("full.lng: M3.8 is missing"), std::string::npos);
  EXPECT_NE(all.find("full.lng: Month12 is missing"), std::string::npos);
  EXPECT_NE(all.find("full.lng: the line 'language = ...' is missing"), std::string::npos);
  EXPECT_NE(all.find("full.lng: the line 'date_order = ...' is missing"), std::string::npos);
  // Texts the program never shows are not asked for, and a line already reported is
  // not reported again as missing.
  EXPECT_EQ(all.find("A25 is missing"), std::string::npos);
  EXPECT_EQ(all.find("A1 is missing"), std::string::npos);
  EXPECT_EQ(all.find("A2 is missing"), std::string::npos);
  EXPECT_NE(all.find("full.lng:2: A2: 28 characters"), std::string::npos);
}

TEST(LanguageCompiler, CommentsBlankLinesAndQuotesInsideTexts) {
  LanguageCompilation c = fragment(
      "\xEF\xBB\xBF# a note\n"
      "\n"
      "   # an indented note\n"
      "B2 = \"say \\\"hi\\\" # not a comment\"   # a comment after the text\n"
      "B7 = \"C:\\\\KOVAL\"\n"
      "M1.1 = \"Fish && &Chips\"\r\n");
  ASSERT_TRUE(c.ok()) << joined(c);
  EXPECT_EQ(c.bytes.substr(11473 + 81, 1 + 24),
            "\x18"
            "say \"hi\" # not a comment");
  EXPECT_EQ(c.bytes.substr(11473 + 81 * 6, 1 + 8),
            "\x08"
            "C:\\KOVAL");
  EXPECT_EQ(c.bytes.substr(1, 1 + 12),
            "\x0C"
            "Fish & Chips");
  EXPECT_EQ(c.bytes[7801], 8);  // the C, after the plain '&'
}

// Offsets worked out by hand from the file layout, one slot at each end of every family.
TEST(LanguageCompiler, PlacesEveryFamilyAtItsOffset) {
  LanguageCompilation c = fragment(
      "language = German\n"
      "date_order = day-month\n"
      "M1.1 = \"&Eins\"\n"
      "M3.2 = \"Pa&rts\"\n"
      "M14.10 = \"&Z\"\n"
      "K1.1 = \"&Gain\" \"Bode\" \"RL\"\n"
      "K20.5 = \"E&nd\" \"a\" \"bcd\"\n"
      "K2.1 = \"&Lowest\"\n"
      "A1 = \"Zahl?\"\n"
      "A132 = \" Hilfe \"\n"
      "B1 = \"Anzahl\"\n"
      "B170 = \"Maus\"\n"
      "V1 = \"Kwo\"\n"
      "V3 = \"Krf\"\n"
      "Month1 = \"Jan\"\n"
      "Month12 = \"Dez\"\n"
      "B2 = \"é°π─\"\n");
  ASSERT_TRUE(c.ok()) << joined(c);
  const std::string& b = c.bytes;
  ASSERT_EQ(b.size(), 25304u);
  auto text_at = [&](size_t offset) {
    return b.substr(offset + 1, static_cast<uint8_t>(b[offset]));
  };
  auto byte_at = [&](size_t offset) { return static_cast<int>(static_cast<uint8_t>(b[offset])); };

  EXPECT_EQ(byte_at(0), 3);
  EXPECT_EQ(byte_at(25303), 1);
  EXPECT_EQ(text_at(1), "Eins");
  EXPECT_EQ(byte_at(7801), 1);
  EXPECT_EQ(text_at(736), "Parts");  // 1 + 350 * 2 + 35 * 1
  EXPECT_EQ(byte_at(7822), 3);       // 7801 + 10 * 2 + 1
  EXPECT_EQ(text_at(4866), "Z");     // 1 + 350 * 13 + 35 * 9
  EXPECT_EQ(byte_at(7940), 1);       // 7801 + 10 * 13 + 9
  EXPECT_EQ(text_at(4901), "Gain");
  EXPECT_EQ(text_at(6801), "Bode");
  EXPECT_EQ(text_at(6806), "RL");
  EXPECT_EQ(byte_at(7941), 1);
  EXPECT_EQ(text_at(6782), "End");  // 4901 + 95 * 19 + 19 * 4
  EXPECT_EQ(text_at(7791), "a");    // 6801 + 50 * 19 + 10 * 4
  EXPECT_EQ(text_at(7796), "bcd");
  EXPECT_EQ(byte_at(8040), 2);         // 7941 + 5 * 19 + 4
  EXPECT_EQ(text_at(4996), "Lowest");  // 4901 + 95
  EXPECT_EQ(byte_at(6851), 0);         // no captions given: empty
  EXPECT_EQ(text_at(8041), "Zahl?");
  EXPECT_EQ(text_at(11447), " Hilfe ");  // 8041 + 26 * 131
  EXPECT_EQ(text_at(11473), "Anzahl");
  EXPECT_EQ(text_at(25162), "Maus");  // 11473 + 81 * 169
  EXPECT_EQ(text_at(25243), "Kwo");
  EXPECT_EQ(text_at(25251), "Krf");
  EXPECT_EQ(text_at(25255), "Jan");
  EXPECT_EQ(text_at(25299), "Dez");
  EXPECT_EQ(text_at(11554), "\x82\xF8\xE3\xC4");  // code page 437 bytes
  // Places nobody filled stay empty.
  EXPECT_EQ(byte_at(8041 + 26), 0);
  EXPECT_EQ(byte_at(7802), 0);
  EXPECT_EQ(std::count(b.begin(), b.end(), '\0'), static_cast<long>(b.size()) - 98);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class ShippedLanguageTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedLanguageTest, CompilesWithoutComplaintAndIsWhatTheBuildShips) {
  std::string name = GetParam();
  std::string source = read_file(std::string(KOVAL_SOURCE_DIR) + "/data/lang/" + name + ".lng");
  ASSERT_FALSE(source.empty());
  LanguageCompilation c = compile_language(source, name + ".lng");
  EXPECT_TRUE(c.ok()) << joined(c);
  EXPECT_EQ(c.bytes.size(), 25304u);
  EXPECT_EQ(read_file(std::string(KOVAL_DIST_DIR) + "/" + name + ".Txt"), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedLanguageTest,
                         ::testing::Values("English", "Nederlan", "Deutsch"));

}  // namespace
