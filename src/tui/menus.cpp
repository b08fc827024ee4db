/*
 * Runs the vertical menus and holds the entry and option texts they draw from. Texts are loaded
 * from the language block first; then the box is drawn, which also sets the window that entry
 * positions count from, and a loop draws the entries, waits for a key or click and acts on it.
 * Keys, hot letters and clicks all come out of the wait as one key plus an optional entry number.
 * The result goes back through the caller's choice, with last_key telling F1 and Alt+X apart.
 */
#include "tui/menus.h"

#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "tui/key_input.h"
#include "tui/main_state.h"
#include "tui/menu_draw.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"
#include "tui/screen_boxes.h"

MenuEntry current_menu[11];
OptionSlot option_slots[12];
uint8_t last_key = 0;
uint8_t last_char = kNoChar;
bool menu_done = false, menu_escaped = false, options_help_allowed = false, f3_allowed = false,
     gconsole_backspace = false;
FixedText<80> typed_text;

namespace {

constexpr int kMenuInnerWidth = 36;
constexpr int kMonoAdapterMode = 7;

// What the selected entry's wait brought: a key, or a click that moved the focus.
struct MenuInput {
  KeyPress key;
  int focus = 0;  // entry clicked, 0 for none
};

MenuInput menu_wait(int count) {
  MenuInput in;
  key_or_click_wait();
  if (ms_event) {
    ms_event = false;
    ZoneKey zone;
    // Entry i stands on screen row menu_row + 2i - 1, so only odd distances hit an entry. With
    // menu_row 2, a click on row 7 gives d = 5 and entry 5 / 2 + 1 = 3; even distances are the
    // blank rows between entries.
    const int d = ms_row - menu_row;
    if (ms_right) {
      in.key.ch = kKeyEsc;
    } else if (ms_left && ms_col >= menu_col + 2 && ms_col <= menu_col + kMenuInnerWidth - 1 &&
               d > 0 && d % 2 == 1 && d / 2 + 1 <= count) {
      in.focus = d / 2 + 1;
    } else if (click_zone_hit(zone)) {
      in.key = KeyPress{zone.ascii, zone.ascii == 0 ? zone.scan : uint8_t{0}};
    }
    return in;
  }
  in.key = key_read();
  if (in.key.extended()) return in;
  const uint8_t typed = upcase(in.key.ch);
  for (int i = 1; i <= count; ++i) {
    const uint8_t hot = hot_char(current_menu[i].text.view(), current_menu[i].hot);
    // A hot letter moves the focus and also acts as Enter, unlike a click, which only moves the
    // focus. With the same letter on two entries the upper one wins.
    if (hot != 0 && upcase(hot) == typed) {
      in.focus = i;
      in.key = KeyPress{kKeyEnter, 0};
      break;
    }
  }
  return in;
}

}  // namespace

void menus_init() {
  for (auto& e : current_menu) e = MenuEntry{};
  for (auto& s : option_slots) s = OptionSlot{};
  last_key = 0;
  last_char = kNoChar;
  menu_done = menu_escaped = options_help_allowed = f3_allowed = gconsole_backspace = false;
  typed_text.clear();
}

void option_slots_clear() {
  for (auto& s : option_slots) {
    s.slot_has_box = false;
    for (int i = 1; i <= 4; ++i) s.option_value[i] = 0;
  }
}

void menu_texts_load(int menu, int count) {
  for (int i = 1; i <= count && i <= 10; ++i) {
    current_menu[i].text = language_menu_text(menu, i);
    current_menu[i].hot = language_menu_hot_key(menu, i);
  }
}

// Captions are copied only when slot_has_box is already true, so set that flag before loading;
// option_slots_clear resets it.
void option_labels_load(int group, int slot, int count) {
  if (slot < 1 || slot > 11) return;
  OptionSlot& s = option_slots[slot];
  for (int i = 1; i <= count && i <= 5; ++i) {
    s.label[i] = language_option_label(group, i);
    s.hot[i] = language_option_hot_key(group, i);
    if (s.slot_has_box) {
      s.caption[i][0] = language_value_caption(group, i, 0);
      s.caption[i][1] = language_value_caption(group, i, 1);
    }
  }
}

void cursor_off() { pc::bios_set_cursor_shape(15, 0); }

// The monochrome adapter's character cell is taller, so its underline cursor sits on lower scan
// lines.
void cursor_on() {
  if (pc::bios_video_mode() == kMonoAdapterMode) pc::bios_set_cursor_shape(11, 12);
  else pc::bios_set_cursor_shape(6, 7);
}

void menu_box_draw(int count) {
  // Each entry takes two rows inside the frame: nine entries from row 2 end at row 21. The frame
  // must be drawn before the inner window is set, because box_frame_draw switches to the whole
  // screen.
  const int right = menu_col + kMenuInnerWidth + 1, bottom = menu_row + 2 * count + 1;
  color_box();
  box_frame_draw(menu_col, menu_row, right, bottom, kDoubleFrame);
  shadow_draw(menu_col, menu_row, right, bottom);
  pc::window(menu_col + 1, menu_row + 1, right - 1, bottom - 1);
  pc::clrscr();
  color_normal();
}

void menu_entry_draw(int i, int hot, bool selected) {
  ms_hide();
  pc::gotoxy(2, 2 * i - 1);
  hot_text_write(current_menu[i].text.view(), hot, selected);
  ms_show();
}

void menu_run(uint8_t& choice, int count) {
  using namespace pc::scan;
  menu_done = false;
  menu_escaped = false;
  KeyPress key;
  menu_box_draw(count);
  ms_show();
  // A key is acted on in the pass after it was read, so a hot letter's new choice is stored before
  // its Enter ends the loop. F1 ends the menu with choice unchanged; Esc, F10 and Alt+X replace
  // it.
  do {
    if (key.is_char(kKeyEnter)) menu_done = true;
    if (key.is_char(kKeyEsc)) menu_escaped = true;
    if (key.is_scan(kScanAltX)) last_key = kScanAltX;
    if (key.is_scan(F1)) {
      last_key = F1;
      menu_done = true;
    }
    if (menu_escaped || key.is_scan(kScanAltX) || key.is_scan(F10) || choice == kChoiceMenuClosed) {
      menu_done = true;
      choice = kChoiceMenuClosed;
    } else if (!menu_done) {
      if (choice < 1 || choice > count) choice = 1;
      // The other entries come first, from the one below the choice and wrapping round, and the
      // selected one last: choice 3 of 4 draws 4, 1, 2, then 3.
      for (int k = 1; k < count; ++k) {
        const int i = (choice - 1 + k) % count + 1;
        menu_entry_draw(i, current_menu[i].hot, false);
      }
      menu_entry_draw(choice, current_menu[choice].hot, true);
      const MenuInput in = menu_wait(count);
      key = in.key;
      if (in.focus != 0) choice = static_cast<uint8_t>(in.focus);
      if (key.is_scan(Up)) choice = static_cast<uint8_t>(choice == 1 ? count : choice - 1);
      if (key.is_scan(Down)) choice = static_cast<uint8_t>(choice == count ? 1 : choice + 1);
    }
  } while (!menu_done);
  color_normal();
  pc::window(1, 1, 80, 25);
  ms_hide();
}
