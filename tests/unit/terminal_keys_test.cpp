/*
 * Checks how curses input becomes BIOS keystrokes, pairs of an ASCII byte and a scan code. Two
 * lookup functions handle a single key code or character. KeyDecoder takes a whole burst of
 * inputs, because only what arrives together tells Alt+X from Esc followed by x, and its run-time
 * definitions come before the built-in meanings. The table of extra escape sequences is checked
 * for conflicts and for a sample of its entries.
 */
#include "platform/frontend/terminal/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

namespace {

using pc::KeyStroke;
using pc::term::KeyDecoder;
using pc::term::TerminalInput;

// Keys without a character have ASCII 0, so the scan code alone identifies them: {0, 59} is F1.
constexpr KeyStroke ext(uint8_t scan) { return KeyStroke{0, scan}; }

// Bursts are compared as text so that a failure prints readable pairs. The casts matter because a
// byte would be printed as a character.
std::string show(const std::vector<KeyStroke>& keys) {
  std::ostringstream s;
  for (const KeyStroke& k : keys) s << '{' << int(k.ascii) << ',' << int(k.scan) << '}';
  return s.str();
}

TEST(TerminalKeysTest, KeyCodesGiveBiosPairs) {
  // Function keys come in blocks of twelve: plain, Shift, Ctrl, Ctrl+Shift, Alt. KEY_F(21) is 12 +
  // 9, so Shift+F9, and its scan code is 84 + 8 = 92. KEY_F(37) starts the fourth block and gives
  // the same 94 as Ctrl+F1.
  const struct {
    int code;
    KeyStroke key;
  } cases[] = {
      {KEY_F(1), ext(59)},     {KEY_F(10), ext(68)},    {KEY_F(11), ext(133)},
      {KEY_F(12), ext(134)},   {KEY_F(13), ext(84)},    {KEY_F(21), ext(92)},  // Shift+F9
      {KEY_F(22), ext(93)},    {KEY_F(24), ext(136)},   {KEY_F(25), ext(94)},  // Ctrl+F1
      {KEY_F(34), ext(103)},   {KEY_F(37), ext(94)},    {KEY_F(49), ext(104)},  // Alt+F1
      {KEY_F(58), ext(113)},   {KEY_F(60), ext(140)},   {KEY_UP, ext(72)},
      {KEY_DOWN, ext(80)},     {KEY_LEFT, ext(75)},     {KEY_RIGHT, ext(77)},
      {KEY_PPAGE, ext(73)},    {KEY_NPAGE, ext(81)},    {KEY_HOME, ext(71)},
      {KEY_END, ext(79)},      {KEY_IC, ext(82)},       {KEY_DC, ext(83)},
      {KEY_SLEFT, ext(75)},    {KEY_BTAB, ext(15)},     {KEY_BACKSPACE, {8, 14}},
      {KEY_ENTER, {13, 28}},   {KEY_A1, ext(71)},       {KEY_C3, ext(81)},
  };
  for (const auto& c : cases) {
    auto k = pc::term::keystroke_for_key_code(c.code);
    ASSERT_TRUE(k.has_value()) << "key code " << c.code;
    EXPECT_EQ(*k, c.key) << "key code " << c.code;
  }
  // Mouse and resize codes report events, not keys, and 0 and 64 lie outside the five blocks of
  // function keys.
  for (int code : {KEY_MOUSE, KEY_RESIZE, KEY_F(0), KEY_F(64)})
    EXPECT_FALSE(pc::term::keystroke_for_key_code(code).has_value()) << "key code " << code;
}

TEST(TerminalKeysTest, CharactersGiveBiosPairs) {
  // A control character takes the scan code of its letter, as in {3, 46} for Ctrl+C, but 8, 9, 13
  // and 27 count as Backspace, Tab, Enter and Esc. Letters beyond ASCII get their code-page byte
  // with scan code 0.
  const struct {
    char32_t ch;
    KeyStroke key;
  } cases[] = {
      {U'a', {'a', 30}},       {U'Z', {'Z', 44}},       {U'7', {'7', 8}},
      {U' ', {' ', 57}},       {13, {13, 28}},          {27, {27, 1}},
      {9, {9, 15}},            {127, {8, 14}},          {8, {8, 14}},
      {3, {3, 46}},            {1, {1, 30}},            {26, {26, 44}},  // Ctrl+C, A, Z
      {U'ä', {132, 0}},        {U'é', {130, 0}},        {U'ß', {225, 0}},
      {U'π', {227, 0}},        {U'°', {248, 0}},
  };
  for (const auto& c : cases) {
    auto k = pc::term::keystroke_for_char(c.ch);
    ASSERT_TRUE(k.has_value()) << "U+" << std::hex << uint32_t(c.ch);
    EXPECT_EQ(*k, c.key) << "U+" << std::hex << uint32_t(c.ch);
  }
  EXPECT_FALSE(pc::term::keystroke_for_char(U'€').has_value());
}

struct BurstCase {
  const char* what;
  std::vector<TerminalInput> burst;
  std::vector<KeyStroke> keys;
};

TEST(TerminalKeysTest, BurstsDecodeEscAltAndMetaForms) {
  // An Esc turns the next input into its Alt form if it has one; otherwise both are delivered as
  // separate keys. After Esc and '[' everything up to the final byte is swallowed: in ESC [ 2 ; 5
  // u q the 'u' ends the sequence and only 'q' is a key.
  const TerminalInput esc = TerminalInput::ch(27);
  auto ch = [](char32_t c) { return TerminalInput::ch(c); };
  auto code = [](int k) { return TerminalInput::code(k); };
  // In the eighth-bit cases Alt adds 0x80 to the letter: 0xF8 is 'x' (0x78) + 0x80. That reading
  // applies only to characters the code page lacks, so U+00E4, which would be Alt+D, remains
  // a-umlaut.
  const BurstCase cases[] = {
      {"lone Esc", {esc}, {{27, 1}}},
      {"ESC x is Alt+X", {esc, ch('x')}, {ext(45)}},
      {"ESC X is Alt+X too", {esc, ch('X')}, {ext(45)}},
      {"ESC 7 is Alt+7", {esc, ch('7')}, {ext(126)}},
      {"ESC F1 is Alt+F1", {esc, code(KEY_F(1))}, {ext(104)}},
      {"ESC Up is Alt+Up", {esc, code(KEY_UP)}, {ext(152)}},
      {"ESC Esc is two Esc", {esc, esc}, {{27, 1}, {27, 1}}},
      {"ESC then a key without Alt form", {esc, ch(',')}, {{27, 1}, {',', 51}}},
      {"eighth-bit Alt+X", {ch(U'\u00F8')}, {ext(45)}},
      {"eighth-bit Alt+C", {ch(U'\u00E3')}, {ext(46)}},
      {"a-umlaut stays a letter", {ch(U'ä')}, {{132, 0}}},
      {"unknown CSI sequence is dropped", {esc, ch('['), ch('I')}, {}},
      {"unknown CSI with parameters", {esc, ch('['), ch('2'), ch(';'), ch('5'), ch('u'), ch('q')}, {{'q', 16}}},
      {"unknown SS3 sequence is dropped", {esc, ch('O'), ch('w'), ch('a')}, {{'a', 30}}},
      {"ESC O alone is Alt+O", {esc, ch('O')}, {ext(24)}},
      {"Alt in the middle", {ch('a'), esc, ch('b'), ch('c')}, {{'a', 30}, ext(48), {'c', 46}}},
      {"character outside the code page", {ch(U'€'), ch('1')}, {{'1', 2}}},
  };
  // One decoder serves all cases, so state left behind by one burst would spoil the next.
  KeyDecoder decoder;
  for (const BurstCase& c : cases) EXPECT_EQ(show(decoder.decode(c.burst)), show(c.keys)) << c.what;
}

TEST(TerminalKeysTest, RunTimeDefinitionsComeFirst) {
  KeyDecoder decoder;
  const int own_code = 0x1234;
  EXPECT_FALSE(decoder.key_code(own_code).has_value());
  decoder.define(own_code, ext(115));
  // Without this definition KEY_F(13) would mean Shift+F1, {0, 84}.
  decoder.define(KEY_F(13), ext(63));  // a terminal whose 13th function key is F5
  const std::vector<TerminalInput> plain = {TerminalInput::code(own_code), TerminalInput::code(KEY_F(13))};
  EXPECT_EQ(show(decoder.decode(plain)), show({ext(115), ext(63)}));
  // And their Alt forms after ESC.
  const std::vector<TerminalInput> alt = {TerminalInput::ch(27), TerminalInput::code(KEY_F(13))};
  // The Alt form follows from the defined key, not from the key code: F5 (63) becomes Alt+F5, 104
  // + 4 = 108.
  EXPECT_EQ(show(decoder.decode(alt)), show({ext(108)}));
}

TEST(TerminalKeysTest, ExtraSequencesCoverModifiedAndAlternativeForms) {
  std::map<std::string, KeyStroke> table;
  for (const auto& s : pc::term::extra_key_sequences()) {
    ASSERT_FALSE(s.bytes.empty());
    EXPECT_EQ(s.bytes[0], '\033');
    // One meaning per sequence, or the definitions would fight.
    auto [it, inserted] = table.emplace(s.bytes, s.key);
    // A sequence may be listed twice as long as both entries name the same key.
    EXPECT_TRUE(inserted || it->second == s.key) << "conflicting " << s.bytes.substr(1);
  }
  // The number after the semicolon is the modifier: 2 is Shift, 3 Alt, 5 Ctrl. So ESC [1;5D is
  // Ctrl+Left (115), while Shift+Up gives the same pair as Up alone.
  const struct {
    const char* bytes;
    KeyStroke key;
  } cases[] = {
      {"\033[20;2~", ext(92)},  // Shift+F9 of screen-256color
      {"\033[1;2P", ext(84)},   {"\033[21;2~", ext(93)}, {"\033[1~", ext(71)},
      {"\033[4~", ext(79)},     {"\033OH", ext(71)},     {"\033[F", ext(79)},
      {"\033[7~", ext(71)},     {"\033OP", ext(59)},     {"\033[11~", ext(59)},
      {"\033[15~", ext(63)},    {"\033[21~", ext(68)},   {"\033[24;5~", ext(138)},
      {"\033[1;5D", ext(115)},  {"\033[1;5C", ext(116)}, {"\033[3;3~", ext(163)},
      {"\033[1;3A", ext(152)},  {"\033[5;5~", ext(132)}, {"\033[1;2A", ext(72)},
      {"\033[[A", ext(59)},     {"\033OM", {13, 28}},    {"\033[Z", ext(15)},
  };
  for (const auto& c : cases) {
    auto it = table.find(c.bytes);
    // The + 1 leaves out the Esc, so that a failure message does not send a control sequence to
    // the terminal running the tests.
    ASSERT_NE(it, table.end()) << (c.bytes + 1);
    EXPECT_EQ(it->second, c.key) << (c.bytes + 1);
  }
}

}  // namespace
