/*
 * Draws box frames and texts with one highlighted letter on the text console. A colour is found by
 * running its preset, reading the attribute it leaves and putting the old state back, so a query
 * does not disturb the drawing around it. Texts go out one character at a time because the
 * attribute changes at the hot letter.
 */
#include "tui/menu_draw.h"

#include <string>

#include "platform/console.h"
#include "platform/graphics_console.h"
#include "tui/screen_boxes.h"

namespace {

constexpr uint8_t kRedForeground = 4;

uint8_t preset_attr(void (*preset)()) {
  // Presets also set the graphics text colour; asking one for its attribute must not.
  const uint8_t keep = text_attr, keep_gtext = pc::graphics_text_color;
  preset();
  const uint8_t attr = text_attr;
  text_attr = keep;
  pc::graphics_text_color = keep_gtext;
  return attr;
}

}  // namespace

void box_frame_draw(int c1, int r1, int c2, int r2, const FrameChars& f) {
  pc::window(1, 1, 80, 25);
  // c2 must be greater than c1; a frame from column 10 to 20 gets 9 fill characters between its
  // corners.
  const std::string inner(static_cast<size_t>(c2 - c1 - 1), static_cast<char>(f.horizontal));
  pc::gotoxy(c1, r1);
  pc::write(static_cast<char>(f.top_left));
  pc::write(inner);
  pc::write(static_cast<char>(f.top_right));
  for (int r = r1 + 1; r < r2; ++r) {
    pc::gotoxy(c1, r);
    pc::write(static_cast<char>(f.vertical));
    pc::gotoxy(c2, r);
    pc::write(static_cast<char>(f.vertical));
  }
  pc::gotoxy(c1, r2);
  pc::write(static_cast<char>(f.bottom_left));
  pc::write(inner);
  pc::write(static_cast<char>(f.bottom_right));
}

uint8_t hot_text_body_attr(bool selected) {
  return preset_attr(selected ? color_selected : color_key_label);
}

void hot_text_write(std::string_view text, int hot, bool selected) {
  const uint8_t body = hot_text_body_attr(selected);
  // A selected entry keeps the body's background and takes a red foreground: body 0x70 gives 0x74.
  uint8_t marked;
  if (!selected) marked = preset_attr(color_key_caption);
  else if (mono_display) marked = body;
  else marked = static_cast<uint8_t>((body & 0xF0) | kRedForeground);
  for (int i = 1; i <= static_cast<int>(text.size()); ++i) {
    text_attr = i == hot ? marked : body;
    pc::write(text[static_cast<size_t>(i - 1)]);
  }
  // The body attribute stays set on return, so callers choose a new colour for what follows.
  text_attr = body;
}

uint8_t hot_char(std::string_view text, int hot) {
  if (hot < 1 || hot > static_cast<int>(text.size())) return 0;
  return static_cast<uint8_t>(text[static_cast<size_t>(hot - 1)]);
}
