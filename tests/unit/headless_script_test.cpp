/*
 * Feeds script text to parse_script and checks the command list it returns, or the line number and
 * message when a script is refused. A good script gives error_line 0; a bad one gives a line
 * counted from 1 and a message that is not empty. Nothing is run, so the tests need no screen.
 */
#include "platform/frontend/headless/script.h"

#include <gtest/gtest.h>

namespace {

using pc::headless::ScriptCommand;
using pc::headless::parse_script;

TEST(HeadlessScriptTest, ParsesEveryCommand) {
  auto p = parse_script(
      "# comment\n"
      "key F1 S-F9 A-X Enter\n"
      "type \"a\\\"b\\\\\"\n"
      "  click 3 4 right\n"
      "move 80 25\n"
      "clickpx 639 479\n"
      "movepx 0 0\n"
      "wait 6000\n"
      "dump title-1\n"
      "expect 2 3 \"x y\"\n");
  ASSERT_EQ(p.error_line, 0) << p.error;
  // Ten script lines give nine commands because the comment yields none, so the indexes below
  // count commands and not script lines.
  ASSERT_EQ(p.commands.size(), 9u);
  EXPECT_EQ(p.commands[0].keys.size(), 4u);
  EXPECT_EQ(p.commands[0].keys[1].scan, 92);
  ASSERT_EQ(p.commands[1].keys.size(), 4u);  // a " b backslash
  EXPECT_EQ(p.commands[1].keys[1].ascii, '"');
  EXPECT_EQ(p.commands[1].keys[3].ascii, '\\');
  EXPECT_EQ(p.commands[2].kind, ScriptCommand::Kind::Click);
  EXPECT_TRUE(p.commands[2].right);
  EXPECT_EQ(p.commands[2].line, 4);
  EXPECT_EQ(p.commands[4].kind, ScriptCommand::Kind::ClickPx);
  EXPECT_FALSE(p.commands[4].right);
  EXPECT_EQ(p.commands[6].a, 6000);
  EXPECT_EQ(p.commands[7].text, "title-1");
  EXPECT_EQ(p.commands[8].text, "x y");
  EXPECT_EQ(p.commands[8].b, 3);
}

// Each character becomes one key with its code page byte, though π and ä take two bytes each in
// UTF-8.
TEST(HeadlessScriptTest, TypeConvertsToCodePage437) {
  auto p = parse_script("type \"π=ä\"\n");
  ASSERT_EQ(p.error_line, 0);
  ASSERT_EQ(p.commands[0].keys.size(), 3u);
  EXPECT_EQ(p.commands[0].keys[0].ascii, 227);
  EXPECT_EQ(p.commands[0].keys[2].ascii, 132);
}

TEST(HeadlessScriptTest, MalformedLinesNameTheirLine) {
  struct Case {
    const char* script;
    int line;
  };
  // Blank and comment lines count towards the reported line. The huge numbers probe overflow:
  // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, so it must not pass as F1; 32768 is one
  // above the largest signed 16-bit value.
  const Case cases[] = {
      {"key F1\nkey F11x\n", 2},
      {"key\n", 1},
      {"\n\ntype abc\n", 3},
      {"type \"unterminated\n", 1},
      {"click 3\n", 1},
      {"click 0 4\n", 1},
      {"move 3 4 right\n", 1},
      {"click 3 4 left\n", 1},
      {"wait -5\n", 1},
      {"wait 5 6\n", 1},
      {"dump\n", 1},
      {"dump ../escape\n", 1},
      {"dump a b\n", 1},
      {"expect 1 26 \"x\"\n", 1},
      {"expect 1 2 x\n", 1},
      {"# ok\nfly away\n", 2},
      {"type \"€\"\n", 1},
      {"key F4294967297\n", 1},
      {"key F12345678901\n", 1},
      {"click 268435457 1\n", 1},
      {"move 1 268435457\n", 1},
      {"clickpx 99999999999 1\n", 1},
      {"click 32768 1\n", 1},
  };
  for (const auto& c : cases) {
    auto p = parse_script(c.script);
    EXPECT_EQ(p.error_line, c.line) << c.script;
    EXPECT_FALSE(p.error.empty()) << c.script;
  }
}

}  // namespace
