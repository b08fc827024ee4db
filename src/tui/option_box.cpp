#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui/menu_draw.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

// The on/off option boxes: a single-line box of labels with their value captions, and
// the one-line box for typing a text.

namespace {

constexpr int kBoxInnerWidth = 29;
constexpr int kCaptionColumn = 23;
constexpr ZoneKey kEscZone{kKeyEsc, 1};

// "Esc" and the box's closing label (it carries its own dash) on a cleared row 25:
// the same item for a switch box and a text box.
void esc_item_draw() {
  pc::window(1, 1, 80, 25);
  color_key_caption();
  pc::gotoxy(1, 25);
  pc::clreol();
  pc::gotoxy(5, 25);
  pc::write("Esc");
  color_key_label();
  pc::write(label_f8.view());
}

void options_key_line() {
  esc_item_draw();
  click_zone_set(2, 5, 25, 10, kEscZone);
  if (options_help_allowed) key_item_draw(false, 3, 22, 8, "F1", pc::scan::F1, label_f1.view());
}

void option_entry_draw(const OptionSlot& s, int i, bool selected) {
  ms_hide();
  pc::gotoxy(2, i);
  hot_text_write(s.label[i].view(), s.hot[i], selected);
  // A shorter caption must not leave part of the longer one standing.
  const FixedText<4>& caption = s.caption[i][s.option_value[i] != 0 ? 1 : 0];
  pc::gotoxy(kCaptionColumn, i);
  pc::write(caption.view());
  pc::write(std::string(static_cast<size_t>(FixedText<4>::capacity() - caption.length()), ' '));
  ms_show();
}

// The selected entry's wait: a click on an entry or a matching letter chooses it and
// counts as Enter.
KeyPress option_wait(const OptionSlot& s, int count, uint8_t& choice) {
  key_or_click_wait();
  if (ms_event) {
    ms_event = false;
    const int d = ms_row - menu_row;
    ZoneKey zone;
    if (ms_right) return KeyPress{kKeyEsc, 0};
    if (ms_left && ms_col >= menu_col + 2 && ms_col <= menu_col + kBoxInnerWidth - 1 && d >= 1 &&
        d <= count) {
      choice = static_cast<uint8_t>(d);
      return KeyPress{kKeyEnter, 0};
    }
    if (click_zone_hit(zone)) return KeyPress{zone.ascii, zone.ascii == 0 ? zone.scan : uint8_t{0}};
    return KeyPress{};
  }
  const KeyPress key = key_read();
  if (key.extended()) return key;
  const uint8_t typed = upcase(key.ch);
  // Labels are compared as stored: their hot letters are kept in upper case. Only the
  // entries in the box can be chosen.
  for (int i = 1; i <= count; ++i) {
    const uint8_t hot = hot_char(s.label[i].view(), s.hot[i]);
    if (hot != 0 && hot == typed) {
      choice = static_cast<uint8_t>(i);
      return KeyPress{kKeyEnter, 0};
    }
  }
  if (key.is_char(kKeyEnter) || key.is_char(kKeyEsc)) return key;
  return KeyPress{};
}

}  // namespace

void option_menu_run(uint8_t& choice, int count, int slot) {
  using namespace pc::scan;
  if (slot < 1 || slot > 11 || count < 1) return;
  if (count > 5) count = 5;
  OptionSlot& s = option_slots[slot];
  menu_done = false;
  click_zones_clear();
  options_key_line();
  color_box();
  box_frame_draw(menu_col, menu_row, menu_col + kBoxInnerWidth + 1, menu_row + count + 1,
                 kSingleFrame);
  if (!mono_display) shadow_draw(menu_col, menu_row, menu_col + kBoxInnerWidth + 1, menu_row + count + 1);
  pc::window(menu_col + 1, menu_row + 1, menu_col + kBoxInnerWidth, menu_row + count);
  pc::clrscr();
  color_normal();
  ms_show();
  if (choice < 1 || choice > count) choice = 1;
  for (;;) {
    for (int k = 1; k < count; ++k) option_entry_draw(s, (choice - 1 + k) % count + 1, false);
    option_entry_draw(s, choice, true);
    const KeyPress key = option_wait(s, count, choice);
    if (key.is_char(kKeyEsc)) break;
    if (key.is_scan(Up)) choice = static_cast<uint8_t>(choice == 1 ? count : choice - 1);
    if (key.is_scan(Down)) choice = static_cast<uint8_t>(choice == count ? 1 : choice + 1);
    if (key.is_char(kKeyEnter)) s.option_value[choice] = s.option_value[choice] != 0 ? 0 : 1;
    if (key.is_scan(F1) && options_help_allowed) {
      ms_hide();
      click_zones_clear();
      help_forget();
      pc::window(1, 1, 80, 25);
      help_show();
      help_forget();
      last_key = 0;
      options_key_line();
      pc::window(menu_col + 1, menu_row + 1, menu_col + kBoxInnerWidth, menu_row + count);
      ms_show();
    }
  }
  ms_hide();
  click_zones_clear();
  pc::window(1, 1, 80, 25);
  color_normal();
}

void option_text_box(int slot, FixedText<80>& text) {
  if (slot < 1 || slot > 11) return;
  OptionSlot& s = option_slots[slot];
  const int right = menu_col + kBoxInnerWidth + 1, bottom = menu_row + 2;
  esc_item_draw();
  pc::write(" \xB3 ");
  color_box();
  box_frame_draw(menu_col, menu_row, right, bottom, kSingleFrame);
  pc::gotoxy(menu_col + 5, menu_row);
  pc::write(s.label[1].view());
  if (!mono_display) shadow_draw(menu_col, menu_row, right, bottom);
  color_option_entry();
  pc::window(menu_col + 1, menu_row + 1, right - 1, menu_row + 1);
  pc::clrscr();
  pc::gotoxy(2, 1);
  pc::write(text.view().substr(0, kBoxInnerWidth - 2));
  pc::window(menu_col + 1, menu_row + 1, menu_col + 24, menu_row + 1);
  pc::gotoxy(2, 1);
  text_entry(text);
  color_normal();
  pc::window(1, 1, 80, 25);
  s.option_value[1] = 1;
  menu_done = true;
}
