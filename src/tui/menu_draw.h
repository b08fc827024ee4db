#pragma once
#include <cstdint>
#include <string_view>

// Drawing that menus, option boxes and text boxes share.

struct FrameChars {
  uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};
constexpr FrameChars kDoubleFrame{201, 187, 200, 188, 205, 186};
constexpr FrameChars kSingleFrame{218, 191, 192, 217, 196, 179};

// A frame from (c1, r1) to (c2, r2) in the current attribute; the window becomes the
// whole screen.
void box_frame_draw(int c1, int r1, int c2, int r2, const FrameChars& f);

// A menu entry or option label at the cursor with its hot character (1-based position
// hot; none when outside the text) picked out: in the key-line colours, or selected in
// the selection colour with a red hot letter (one colour on a monochrome display).
void hot_text_write(std::string_view text, int hot, bool selected);
// The attribute the body of such a text has.
uint8_t hot_text_body_attr(bool selected);

// The hot character of a text, or 0 when the position lies outside it.
uint8_t hot_char(std::string_view text, int hot);
