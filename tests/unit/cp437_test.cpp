#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Glyph {
  uint8_t code;
  char32_t unicode;
};

// Code points as the PC's character generator draws them.
constexpr Glyph kGlyphs[] = {
    {1, U'\u263A'},   {2, U'\u263B'},   {3, U'\u2665'},   {13, U'\u266A'},  {24, U'\u2191'},
    {31, U'\u25BC'},  {'A', U'A'},      {'~', U'~'},      {127, U'\u2302'}, {128, U'\u00C7'},
    {130, U'\u00E9'}, {132, U'\u00E4'}, {148, U'\u00F6'}, {176, U'\u2591'}, {177, U'\u2592'},
    {178, U'\u2593'}, {179, U'\u2502'}, {186, U'\u2551'}, {187, U'\u2557'}, {188, U'\u255D'},
    {196, U'\u2500'}, {200, U'\u255A'}, {201, U'\u2554'}, {205, U'\u2550'}, {219, U'\u2588'},
    {220, U'\u2584'}, {223, U'\u2580'}, {224, U'\u03B1'}, {225, U'\u00DF'}, {227, U'\u03C0'},
    {230, U'\u00B5'}, {248, U'\u00B0'}, {253, U'\u00B2'}, {254, U'\u25A0'}, {255, U'\u00A0'},
};

TEST(Cp437Test, CodesShowTheirGlyphs) {
  for (const Glyph& g : kGlyphs)
    EXPECT_EQ(pc::cp437_to_unicode(g.code), g.unicode) << "code " << int(g.code);
  // An empty cell (code 0) shows as a blank.
  EXPECT_EQ(pc::cp437_to_unicode(0), U' ');
}

TEST(Cp437Test, GlyphsGiveTheirCodes) {
  for (const Glyph& g : kGlyphs) {
    auto b = pc::unicode_to_cp437(g.unicode);
    ASSERT_TRUE(b.has_value()) << "U+" << std::hex << uint32_t(g.unicode);
    EXPECT_EQ(*b, g.code);
  }
}

TEST(Cp437Test, LookAlikesMapToTheSharedGlyph) {
  const Glyph look_alikes[] = {
      {225, U'\u03B2'},  // Greek beta shares the sharp-s glyph
      {230, U'\u03BC'},  // Greek mu and the micro sign
      {234, U'\u2126'},  // ohm sign and Omega
  };
  for (const Glyph& g : look_alikes) EXPECT_EQ(pc::unicode_to_cp437(g.unicode), g.code);
}

TEST(Cp437Test, CharactersOutsideTheCodePageAreRefused) {
  for (char32_t u : {U'\u00F8', U'\u20AC', U'\u00E3', U'\u4E2D', U'\U0001F600'})
    EXPECT_FALSE(pc::unicode_to_cp437(u).has_value()) << "U+" << std::hex << uint32_t(u);
}

TEST(Cp437Test, EveryCodeRoundTripsThroughItsOwnGlyph) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t u = pc::cp437_to_unicode(static_cast<uint8_t>(code));
    EXPECT_TRUE(seen.insert(u).second) << "two codes share U+" << std::hex << uint32_t(u);
    EXPECT_EQ(pc::unicode_to_cp437(u), code) << "code " << code;
  }
}

TEST(Cp437Test, TextsConvertBothWays) {
  EXPECT_EQ(pc::cp437_to_utf8("\xC9\xCD\xBB x\x84"), "╔═╗ xä");
  EXPECT_EQ(pc::utf8_to_cp437("ä π ß"), std::string("\x84 \xE3 \xE1"));
  // Line ends and tabs pass through as they are.
  EXPECT_EQ(pc::utf8_to_cp437("a\tb\r\n"), std::string("a\tb\r\n"));
}

TEST(Cp437Test, BadTextsSayWhere) {
  struct Case {
    const char* utf8;
    size_t bad_at;
  };
  const Case cases[] = {
      {"ab€", 2},        // not in the code page
      {"x\xC3", 1},      // cut in the middle of a character
      {"\xFF", 0},       // no UTF-8 lead byte
      {"ok\xE2\x94", 2}, // three-byte character short of its last byte
  };
  for (const Case& c : cases) {
    size_t at = 99;
    EXPECT_FALSE(pc::utf8_to_cp437(c.utf8, &at).has_value()) << c.utf8;
    EXPECT_EQ(at, c.bad_at) << c.utf8;
  }
}

}  // namespace
