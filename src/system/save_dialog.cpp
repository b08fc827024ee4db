/*
 * Asks for a file name in a pop-up box and saves the system under it, with a question first when
 * the file exists. The dialog loops over the name field until a save was tried or the user gave
 * up; a refused overwrite leads back to the field. The field itself handles help, a change of
 * directory and clicks, which arrive as keys. It works in a one-line console window, so the full
 * window must be set again before anything is written at screen positions.
 */
#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "system/file_dialog_parts.h"
#include "system/file_dialogs.h"
#include "system/file_list.h"
#include "system/save_name.h"
#include "system/system_file.h"
#include "tui/key_input.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kBoxCol = 18, kBoxRow = 4, kBoxWidth = 44, kBoxHeight = 14;
constexpr int kHintRow = 14, kNameRow = 11, kNameCol1 = 20, kNameCol2 = 60;
constexpr uint8_t kLabelAttr = 32, kMonoLabelAttr = 7, kAltAttr = 36, kMonoAltAttr = 15;
constexpr uint8_t kScanAltD = 32, kScanAltV = 47;

void text_at(int col, int row, std::string_view text) {
  pc::gotoxy(col, row);
  pc::write(text);
}

// An empty language text falls back to D, so label[0] is not read from nothing.
char hot_letter() {
  const std::string_view label = lang_b[42].view();
  return label.empty() ? 'D' : label[0];
}

// The Alt code of the hot letter; the dialog knows those of D and V.
uint8_t hot_scan() { return hot_letter() == 'V' ? kScanAltV : kScanAltD; }

void hint_draw() {
  pc::window(1, 1, 80, 25);
  text_attr = mono_display ? kMonoLabelAttr : kLabelAttr;
  text_at(28, kHintRow, "-");
  // From column 29 on, 31 characters end at column 59.
  pc::write(lang_b[42].view().substr(0, 31));
  text_attr = mono_display ? kMonoAltAttr : kAltAttr;
  text_at(22, kHintRow, " Alt-");
  pc::write(std::string(1, hot_letter()));
  // Written over the label's first letter, to show it in the highlight colour.
  text_at(29, kHintRow, std::string(1, hot_letter()));
  click_zone_set(6, 23, kHintRow, 15, ZoneKey{0, hot_scan()});
}

void box_draw(SavedArea& block) {
  int size = 0;
  popup_open(kBoxCol, kBoxRow, kBoxWidth, kBoxHeight, attr_normal(), block, size);
  text_at(kBoxCol + 1, kBoxRow + 1, lang_a[30].view());
  text_at(kBoxCol + 1, kBoxRow + 5, lang_a[38].view());
  frame_mono(kBoxCol + 1, kBoxRow + 2, 42, 2);
  color_normal();
  pc::clrscr();
  current_dir_write();
  frame_mono(kBoxCol + 1, kBoxRow + 6, 42, 2);
  color_normal();
  pc::clrscr();
  pc::window(1, 1, 80, 25);
}

// Leaves the console window on the field, so position (2, 1) afterwards means screen column 21 of
// row 11.
void name_field_clear() {
  pc::window(kNameCol1, kNameRow, kNameCol2, kNameRow);
  color_normal();
  pc::clrscr();
}

// A key, or the key of a clicked zone.
KeyPress key_or_zone() {
  for (;;) {
    key_or_click_wait();
    if (!ms_event) return key_read();
    // Cleared before the click is judged, so a click outside the zones is dropped and the wait
    // starts afresh.
    ms_event = false;
    if (ms_right) return KeyPress{kKeyEsc, 1};
    ZoneKey zone;
    if (click_zone_hit(zone)) return KeyPress{zone.ascii, zone.scan};
  }
}

enum class NameEnd { Named, Empty, Escaped };

// The name field until a name is typed, or the user gives up. name: the file name.
NameEnd name_field(std::string& name) {
  for (;;) {
    hint_draw();
    name_field_clear();
    // The pattern is only a hint: the field is cleared again before typing starts.
    pc::gotoxy(2, 1);
    color_dialog_hint();
    pc::write("*.DFL");
    color_normal();
    pc::gotoxy(2, 1);
    ms_show();
    const KeyPress k = key_or_zone();
    ms_hide();
    last_key = k.extended() ? k.scan : 0;
    if (k.is_char(kKeyEsc)) return NameEnd::Escaped;
    if (k.is_scan(pc::scan::F1)) {
      dialog_help_show();
      continue;
    }
    if (k.is_scan(hot_scan())) {
      name_field_clear();
      pc::window(1, 1, 80, 25);
      cursor_on();
      const bool escaped = directory_change(kBoxCol, kBoxRow);
      cursor_off();
      if (escaped) return NameEnd::Escaped;
      // The next pass draws the hint, its click zone and the empty field again.
      continue;
    }
    if (k.extended() || k.none()) continue;
    name_field_clear();
    pc::gotoxy(2, 1);
    cursor_on();
    FixedText<80> text;
    // The first key has already been read, so it is handed on as the start of the text.
    text_entry_from(k.ch, text);
    cursor_off();
    if (menu_escaped) return NameEnd::Escaped;
    std::string typed = text.str();
    const size_t first = typed.find_first_not_of(' ');
    // Trims outer spaces only: for "  AB " first is 2 and the last non-space 3, so 3 - 2 + 1 = 2
    // characters remain.
    typed = first == std::string::npos ? "" : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    if (typed.empty()) return NameEnd::Empty;
    name = save_name_from(typed);
    if (!name.empty()) {
      name_field_clear();
      pc::gotoxy(2, 1);
      // Shows the name that will be used, which may differ from what was typed.
      pc::write(name);
      pc::window(1, 1, 80, 25);
      return NameEnd::Named;
    }
    pc::window(1, 1, 80, 25);
    error_box_ok(lang_b[93].view());
  }
}

bool overwrite_allowed() {
  SavedArea block;
  int size = 0;
  message_box(lang_a[115].str(), block, size);
  text_at(19, 15, lang_b[36].view());
  text_at(23, 17, lang_b[37].view());
  const bool yes = box_yes_no();
  message_box_close(block);
  return yes;
}

}  // namespace

void system_save_dialog() {
  dialog_directory_enter();
  SavedArea block;
  box_draw(block);
  bool saved = false;
  std::string name;
  for (;;) {
    const NameEnd end = name_field(name);
    pc::window(1, 1, 80, 25);
    color_normal();
    // Blanks columns 19 to 59, the whole width the hint can take; name_field draws it again if the
    // loop goes on.
    text_at(kBoxCol + 1, kHintRow, std::string(41, ' '));
    if (end != NameEnd::Named) break;
    if (pc::file_exists(name) && !overwrite_allowed()) continue;
    bool failed = false;
    system_file_save(name, failed);
    if (failed) {
      error_box_ok(lang_b[40].view());
    } else {
      saved = true;
    }
    // A failed save ends the dialog too. Leaving through break keeps the closing steps below in
    // use for every outcome: the box is removed, the directory left and the click zones cleared.
    break;
  }
  if (saved) ok_button(38, kHintRow);
  pc::window(1, 1, 80, 25);
  popup_close(kBoxCol, kBoxRow, block);
  dialog_directory_leave();
  click_zones_clear();
}
