/*
 * Draws the row of key hints at the bottom of the screen, in text and graphics variants, and
 * registers click zones so that a click can stand for the key. A zone carries either a character
 * or, with character 0, a scan code, the same split that key_read makes. Text items place the
 * cursor themselves; graphics items write at the console's cursor, so those functions keep a
 * column count in step with what they write. With key_line_mode off, the standard line instead
 * asks for a caption and waits until it has been typed.
 */
#include "tui/key_lines.h"

#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/graphics_console.h"
#include "platform/keyboard.h"
#include "tui/key_input.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

const char arrows_symbol[5] = {27, 24, 25, 26, 0};
// 217 does not fit a signed char, so the braces need the cast. The closing 0 lets the array be
// used as a C string.
const char enter_symbol[3] = {17, static_cast<char>(217), 0};

namespace {

constexpr int kKeyRow = 25;
constexpr uint8_t kGraphicsCaptionColor = 12, kGraphicsLabelColor = 15;
constexpr ZoneKey kEnterZone{kKeyEnter, 28}, kEscZone{kKeyEsc, 1};
constexpr int kMonoHotkeyAttr = 15, kMonoButtonAttr = 7;

std::string_view cut(std::string_view text, size_t n) { return text.substr(0, n); }

// Row 25 blank in the given colour, the whole screen as the window.
void key_row_clear(void (*preset)()) {
  pc::window(1, 1, 80, 25);
  preset();
  pc::gotoxy(1, kKeyRow);
  pc::clreol();
}

void exit_item_draw(int column) {
  // The text is exactly 10 characters, the width of the zone; from column 70 it ends at 79 and
  // leaves the last cell alone.
  key_item_draw(false, 10, column, 10, "Alt+X", kScanAltX, "-Exit");
}

void graphics_pair_write(std::string_view caption, std::string_view label) {
  pc::graphics_text_color = kGraphicsCaptionColor;
  pc::write(caption);
  pc::graphics_text_color = kGraphicsLabelColor;
  pc::write(label);
}

// The caption line that replaces the key line when the user chose captions: the
// typed caption centred, the date at the left.
void caption_line() {
  color_bright();
  cursor_on();
  pc::gotoxy(1, kKeyRow);
  pc::clreol();
  pc::write(caption_prompt.view());
  color_normal();
  FixedText<80> caption = caption_entry();
  pc::gotoxy(1, kKeyRow);
  pc::clreol();
  cursor_off();
  // The last cell of the screen is never written: the console would scroll.
  const std::string_view shown = cut(caption.view(), 79);
  // A caption of 20 characters starts at column 30; one of 79 gives 0 and is moved to 1.
  const int column = (80 - static_cast<int>(shown.size())) / 2;
  pc::gotoxy(column < 1 ? 1 : column, kKeyRow);
  pc::write(shown);
  color_bright();
  pc::gotoxy(1, kKeyRow);
  pc::write(date_text.view());
  color_normal();
}

}  // namespace

// In graphics the column only places the zone, so the caller must already have moved the console's
// cursor there. The zone's width is the caller's figure and does not follow the text.
void key_item_draw(bool in_graphics, int slot, int column, int width, std::string_view caption,
                   uint8_t scan, std::string_view label) {
  caption = cut(caption, 5);
  label = cut(label, 20);
  if (in_graphics) {
    graphics_pair_write(caption, label);
  } else {
    pc::gotoxy(column, kKeyRow);
    color_key_caption();
    pc::write(caption);
    color_key_label();
    pc::write(label);
  }
  click_zone_set(slot, column, kKeyRow, width, ZoneKey{0, scan});
}

void esc_item_draw(int slot, int column, int width, std::string_view label) {
  pc::gotoxy(column, kKeyRow);
  color_key_caption();
  pc::write("Esc");
  color_key_label();
  pc::write(label);
  click_zone_set(slot, column, kKeyRow, width, kEscZone);
}

void enter_item_draw(int column, std::string_view label) {
  pc::gotoxy(column, kKeyRow);
  color_key_caption();
  pc::write(enter_symbol);
  color_key_label();
  pc::write(cut(label, 20));
  click_zone_set(1, column, kKeyRow, 8, kEnterZone);
}

// The width counts a blank at each end: the Enter button has 2 + 5 + 2 = 9. The shadow is drawn
// first so that the text lies over it. No click zone is registered here.
int button_draw(int column, int row, std::string_view caption, std::string_view label) {
  caption = cut(caption, 5);
  label = cut(label, 15);
  const int width = static_cast<int>(label.size() + caption.size()) + 2;
  if (!mono_display) button_shadow_draw(column, row, column + width, row);
  pc::gotoxy(column, row);
  if (mono_display) text_attr = kMonoHotkeyAttr;
  else color_hotkey();
  pc::write(' ');
  pc::write(caption);
  if (mono_display) text_attr = kMonoButtonAttr;
  else color_selected();
  pc::write(label);
  pc::write(' ');
  return width;
}

void enter_button_draw(int& column, int& row, int& width) {
  // A menu corner at (10, 5) puts the button at (52, 7).
  column += 42;
  row += 2;
  width = button_draw(column, row, enter_symbol, "Enter");
}

void key_line_standard() {
  using namespace pc::scan;
  if (!key_line_mode) {
    pc::window(1, 1, 80, 25);
    caption_line();
    return;
  }
  key_row_clear(color_key_caption);
  esc_item_draw(2, 1, 8, label_esc.view());
  pc::write(' ');
  key_item_draw(false, 3, 10, 8, "F1", F1, label_f1.view());
  // F3 and F6 share slot 5 and overlapping columns, 19 to 28 and 22 to 30, so the line has room
  // for one of them.
  if (f3_allowed) key_item_draw(false, 5, 19, 10, "F3", F3, label_f3.view());
  if (edit_allowed) key_item_draw(false, 5, 22, 9, "F6", F6, label_f6.view());
  // The start moves left as the label grows, so the item ends at column 42 and leaves 43 blank
  // before F9: a label of 4 starts at 37.
  key_item_draw(false, 6, 41 - label_f8.length(), 7, "F8", F8, label_f8.view());
  key_item_draw(false, 7, 44, 7, "F9", F9, label_f9.view());
  key_item_draw(false, 8, 56, 10, "F10", F10, label_f10.view());
  exit_item_draw(70);
  color_normal();
}

// Clears only from column 60 on; what stands elsewhere in the row stays unless an item covers it.
void key_line_edit() {
  pc::window(1, 1, 80, 25);
  esc_item_draw(2, 20, 8, label_esc_short.view());
  key_item_draw(false, 3, 35, 8, "F1", pc::scan::F1, label_f1.view());
  pc::gotoxy(60, kKeyRow);
  pc::clreol();
  exit_item_draw(70);
}

void key_line_short() {
  key_row_clear(color_key_caption);
  key_item_draw(false, 3, 1, 8, "F1", pc::scan::F1, label_f1.view());
  key_item_draw(false, 8, 10, 10, "F10", pc::scan::F10, label_f10.view());
  exit_item_draw(68);
  color_bright();
}

void key_line_esc(std::string_view label) {
  key_row_clear(color_key_label);
  esc_item_draw(2, 5, 10, cut(label, 20));
  key_item_draw(false, 3, 45, 8, "F1", pc::scan::F1, label_f1.view());
  key_item_draw(false, 8, 56, 10, "F10", pc::scan::F10, label_f10.view());
  exit_item_draw(70);
  color_normal();
}

void key_line_esc_help() {
  key_row_clear(color_key_caption);
  esc_item_draw(2, 1, 8, label_esc_short.view());
  // Esc takes 3 columns and its label follows, so the 5 leaves one blank: with a label of 5, Esc
  // ends at column 8 and F1 starts at 10.
  key_item_draw(false, 3, static_cast<int>(label_esc_short.length()) + 5, 8, "F1", pc::scan::F1,
                label_f1.view());
  color_normal();
}

void gkey_line_f6_f10(int column) {
  using namespace pc::scan;
  pc::output_goto(column, kKeyRow);
  pc::write(' ');
  // c must match the console's cursor, since it places only the zones. Each step adds the label, 2
  // for the caption and 1 for the blank: F6 at 2 with a label of 4 puts F8 at 9.
  int c = column + 1;
  key_item_draw(true, 5, c, 8, "F6", F6, label_f6.view());
  c += label_f6.length() + 3;
  pc::write(' ');
  key_item_draw(true, 6, c, 8, "F8", F8, label_f8.view());
  c += label_f8.length() + 3;
  pc::write(' ');
  key_item_draw(true, 7, c, 8, "F9", F9, label_f9.view());
  c += label_f9.length() + 3;
  pc::write(' ');
  key_item_draw(true, 8, c, 8, "F10", F10, label_f10.view());
}

void gkey_print(int& column) {
  pc::output_goto(column, kKeyRow);
  graphics_pair_write(" P", label_print.view());
  // P is an ordinary key, so the zone carries the character and no scan code; it starts on the
  // blank before the P.
  click_zone_set(9, column, kKeyRow, 8, ZoneKey{'P', 0});
  column += label_print.length() + 2;
}

void gkey_line_print_exit(int& column) {
  gkey_print(column);
  pc::write(' ');
  ++column;
  key_item_draw(true, 10, column, 10, "Alt+X", kScanAltX, "-Exit");
  // The caller gets back the first column after the item: from 40 with a print label of 5, the
  // steps are 47, 48 and 58.
  column += 10;
}

void gkey_line_cursor() {
  pc::output_goto(1, kKeyRow);
  graphics_pair_write(arrows_symbol, "Cur");
  pc::output_goto(8, kKeyRow);
  pc::write(' ');
  graphics_pair_write(enter_symbol, label_cursor_enter.view());
  click_zone_set(1, 9, kKeyRow, 10, kEnterZone);
  // The label starts at column 11, after the Enter symbol on 9 and 10, so this is the first column
  // behind it; the blank in " F4" separates the two.
  const int f4_column = label_cursor_enter.length() + 11;
  pc::output_goto(f4_column, kKeyRow);
  key_item_draw(true, 4, f4_column, 11, " F4", pc::scan::F4, label_f4.view());
}

void gkey_line_plusminus() {
  pc::output_goto(1, kKeyRow);
  graphics_pair_write("+/-", "Curs");
  // Plus and minus are single-column zones at 1 and 3, and the slash between them belongs to
  // neither. The text before " Esc" is 7 characters long, which puts the Esc zone at 8.
  click_zone_set(1, 1, kKeyRow, 1, ZoneKey{'+', 0});
  click_zone_set(2, 3, kKeyRow, 1, ZoneKey{'-', 0});
  graphics_pair_write(" Esc", label_esc_plusminus.view());
  click_zone_set(5, 8, kKeyRow, 10, kEscZone);
}
