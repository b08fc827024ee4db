/*
 * Checks the mapping from PC text attributes to terminal looks, with no terminal open. The colour
 * or the monochrome rules first turn an attribute byte into a CellStyle in PC colour numbers;
 * term_style() then reduces that to what a given colour depth can show. Cursor scan lines are
 * mapped to a cursor look separately.
 */
#include "platform/frontend/terminal/terminal_style.h"

#include <gtest/gtest.h>

namespace {

using pc::term::CellStyle;
using pc::term::ColourDepth;
using pc::term::CursorLook;
using pc::term::TermStyle;

TEST(TerminalStyleTest, ColourAttributesSplitIntoForegroundAndBrightBackground) {
  EXPECT_EQ(pc::term::colour_adapter_style(0x1E), (CellStyle{14, 1, false}));
  // Bit 7 is the background's intensity, not blinking.
  EXPECT_EQ(pc::term::colour_adapter_style(0xF0), (CellStyle{0, 15, false}));
  EXPECT_EQ(pc::term::colour_adapter_style(0x08), (CellStyle{8, 0, false}));
}

TEST(TerminalStyleTest, MonochromeAdapterShowsFiveLooks) {
  // Bit 3 brightens normal and underlined text but has no effect on reverse or dark cells. Colour
  // attributes fall back to normal text: 0x1E has bit 3 set and becomes 15 on 0, its blue
  // background lost.
  const struct {
    uint8_t attr;
    CellStyle style;
    const char* look;
  } cases[] = {
      {0x07, {7, 0, false}, "normal"},
      {0x0F, {15, 0, false}, "bright"},
      {0x70, {0, 7, false}, "reverse"},
      {0x78, {0, 7, false}, "reverse ignores the foreground intensity"},
      {0x01, {7, 0, true}, "underline"},
      {0x09, {15, 0, true}, "bright underline"},
      {0x00, {0, 0, false}, "dark"},
      {0x08, {0, 0, false}, "dark, also with intensity"},
      {0x80, {0, 0, false}, "dark, also with background intensity"},
      {0x1E, {15, 0, false}, "a colour attribute: bright normal"},
      {0x17, {7, 0, false}, "a colour attribute: normal"},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::term::mono_adapter_style(c.attr), c.style) << c.look;
}

// The two orders differ by swapping bits 0 and 2, while the intensity bit stays: 14 (1110) becomes
// 11 (1011), and 5 (0101) maps to itself.
TEST(TerminalStyleTest, SixteenColoursKeepEveryPcColour) {
  // PC order (blue 1, red 4, brown 6) to ANSI order (red 1, yellow 3, blue 4).
  const struct {
    CellStyle pc;
    TermStyle term;
  } cases[] = {
      {{14, 1}, {11, 4}}, {{12, 4}, {9, 1}}, {{6, 3}, {3, 6}},
      {{7, 0}, {7, 0}},   {{8, 15}, {8, 15}}, {{5, 2}, {5, 2}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pc::term::term_style(c.pc, ColourDepth::Sixteen), c.term)
        << int(c.pc.fg) << " on " << int(c.pc.bg);
}

TEST(TerminalStyleTest, EightColoursTurnBrightForegroundsBold) {
  TermStyle yellow_on_blue{3, 4, true, false, false};
  EXPECT_EQ(pc::term::term_style({14, 1}, ColourDepth::Eight), yellow_on_blue);
  // Bold brightens only the foreground, so background 15 drops to plain 7.
  TermStyle black_on_grey{0, 7, false, false, false};
  EXPECT_EQ(pc::term::term_style({0, 15}, ColourDepth::Eight), black_on_grey);
  // Colour 8 is black plus intensity; without bold it would be black on black.
  TermStyle dark_grey{0, 0, true, false, false};
  EXPECT_EQ(pc::term::term_style({8, 0}, ColourDepth::Eight), dark_grey);
}

TEST(TerminalStyleTest, WithoutColoursTheBrighterSideDecides) {
  // Reverse is chosen when the background is brighter than the foreground, so black on green is
  // reversed although green is not an intense colour. Bold comes from an intense foreground, as
  // with 14 on 1.
  const struct {
    CellStyle pc;
    bool reverse, bold;
  } cases[] = {
      {{0, 7}, true, false},    // black on grey: the program's boxes and key line
      {{14, 1}, false, true},   // yellow on blue: the screen body
      {{0, 2}, true, false},    // black on green: a selected entry
      {{7, 0}, false, false},
  };
  for (const auto& c : cases) {
    TermStyle t = pc::term::term_style(c.pc, ColourDepth::None);
    EXPECT_EQ(t.reverse, c.reverse) << int(c.pc.fg) << " on " << int(c.pc.bg);
    EXPECT_EQ(t.bold, c.bold) << int(c.pc.fg) << " on " << int(c.pc.bg);
  }
  // Underline passes to every depth.
  EXPECT_TRUE(pc::term::term_style({7, 0, true}, ColourDepth::None).underline);
}

TEST(TerminalStyleTest, CursorShapesByScanLines) {
  // Thickness is judged against the adapter's character height. Three lines, 11 to 13, are still
  // an underline on the monochrome adapter, but 5 to 7 make a block on the colour one. A start of
  // 0x20 hides the cursor even though start and end are equal.
  const struct {
    int start, end;
    bool mono;
    CursorLook look;
  } cases[] = {
      {6, 7, false, CursorLook::Underline},  // the colour adapter's normal cursor
      {11, 12, true, CursorLook::Underline}, // the monochrome adapter's normal cursor
      {11, 13, true, CursorLook::Underline},
      {0, 7, false, CursorLook::Block},
      {5, 7, false, CursorLook::Block},
      {0, 13, true, CursorLook::Block},
      {15, 0, false, CursorLook::Hidden},    // start after end hides it
      {0x20, 0x20, false, CursorLook::Hidden},
  };
  for (const auto& c : cases) {
    pc::CursorState s;
    s.start_line = c.start;
    s.end_line = c.end;
    EXPECT_EQ(pc::term::cursor_look(s, c.mono), c.look) << c.start << ".." << c.end;
  }
}

}  // namespace
