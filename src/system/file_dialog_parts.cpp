#include "system/file_dialog_parts.h"

#include "lang/language.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "tui/key_input.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"
#include "tui/system_dir.h"

FixedText<80> shown_directory;

namespace {

constexpr int kFieldWidth = 39;
constexpr int kMessageCol = 19, kMessageRow = 15, kOkCol = 39, kButtonRow = 19;
constexpr int kYesNoCol = 37, kYesCol = 36, kNoCol = 41, kYesNoWidth = 3;
constexpr int kYesSlot = 7, kNoSlot = 8;
constexpr uint8_t kHintAttr = 47, kMonoHintAttr = 15;
// Host directory names hold dots, dashes and tildes as well as letters and digits.
constexpr uint8_t kFirstPathChar = 33, kLastPathChar = 126;

void text_at(int col, int row, std::string_view text) {
  pc::gotoxy(col, row);
  pc::write(text);
}

// The field's text without its trailing blanks.
std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

void field_show(const std::string& text, int col, int row) {
  std::string shown = text;
  shown.resize(kFieldWidth, ' ');
  text_at(col, row, shown);
  bar_paint(kFieldWidth, col, row, true);
}

// The typed path, or false on Esc.
bool field_edit(int col, int row, std::string& text) {
  pc::window(1, 1, 80, 25);
  text = trimmed(bar_read(kFieldWidth, col, row));
  size_t cursor = 0;
  bool first = true;
  for (;;) {
    pc::gotoxy(col + static_cast<int>(cursor), row);
    const KeyPress k = key_read();
    if (k.is_char(kKeyEnter)) return true;
    if (k.is_char(kKeyEsc)) return false;
    if (first && !k.extended()) text.clear();  // typing replaces the shown path
    first = false;
    if (k.is_scan(pc::scan::Left) && cursor > 0) --cursor;
    if (k.is_scan(pc::scan::Right) && cursor < text.size()) ++cursor;
    if (k.is_char(kKeyBackspace) && cursor > 0) text.erase(--cursor, 1);
    if (!k.extended() && k.ch >= kFirstPathChar && k.ch <= kLastPathChar &&
        cursor < static_cast<size_t>(kFieldWidth)) {
      text.insert(cursor++, 1, static_cast<char>(k.ch));
      if (text.size() > static_cast<size_t>(kFieldWidth)) text.resize(kFieldWidth);
    }
    field_show(text, col, row);
  }
}

}  // namespace

void color_dialog_hint() { text_attr = mono_display ? kMonoHintAttr : kHintAttr; }

void dialog_directory_enter() {
  cursor_off();
  pc::dos_change_dir(system_dir.view());
  shown_directory = current_dir_get();
}

void dialog_directory_leave() {
  system_dir = shown_directory;
  pc::dos_change_dir(start_dir.view());
  color_normal();
}

bool directory_change(int box_col, int box_row) {
  const int col = box_col + 3, row = box_row + 3;
  std::string typed;
  const bool entered = field_edit(col, row, typed);
  if (entered) {
    pc::window(1, 1, 80, 25);
    field_show(typed, col, row);
    const std::string word = word_read(col, row);
    if (!word.empty() && pc::dos_change_dir(word)) {
      // The directory as it now is, so that a relative path typed here still means the
      // same place when the next dialog starts from start_dir.
      shown_directory = current_dir_get();
    } else {
      error_box_ok(lang_b[41].view());
      pc::dos_change_dir(shown_directory.view());
    }
  }
  pc::window(box_col + 2, row, box_col + 42, row);
  color_normal();
  pc::gotoxy(1, 1);
  current_dir_write();
  pc::window(1, 1, 80, 25);
  return !entered;
}

void error_box_ok(std::string_view message) {
  SavedArea block;
  int size = 0;
  message_box(lang_a[43].str(), block, size);
  text_at(kMessageCol, kMessageRow, message);
  ok_button(kOkCol, kButtonRow);
  message_box_close(block);
}

void file_error_box(std::string_view name) {
  SavedArea block;
  int size = 0;
  message_box(lang_a[117].str(), block, size);
  text_at(kMessageCol, kMessageRow, std::string(name) + lang_b[118].str());
  color_dialog_hint();
  text_at(kYesNoCol, kButtonRow, "Esc");
  for (;;) {
    key_or_click_wait();
    if (ms_event) {
      ms_event = false;
      if (ms_right) break;
      continue;
    }
    if (key_read().is_char(kKeyEsc)) break;
  }
  message_box_close(block);
}

bool box_yes_no() {
  color_dialog_hint();
  text_at(kYesNoCol, kButtonRow, lang_a[116].view());
  click_zone_set(kYesSlot, kYesCol, kButtonRow, kYesNoWidth, ZoneKey{'Y', 21});
  click_zone_set(kNoSlot, kNoCol, kButtonRow, kYesNoWidth, ZoneKey{'N', 49});
  ms_show();
  // Enter means no: a file is overwritten or deleted only when asked for by name.
  const bool yes = yes_no_read_mouse(true);
  ms_hide();
  return yes && !edit_cancelled;
}

void file_delete_confirm(std::string_view name) {
  if (last_key != pc::scan::Del) return;
  SavedArea block;
  int size = 0;
  message_box(lang_a[115].str(), block, size);
  text_at(kMessageCol, kMessageRow, lang_b[46].str() + std::string(name) + " ?");
  const bool yes = box_yes_no();
  message_box_close(block);
  // A failure is told in a box of its own, where it can be read before the menu returns.
  if (yes && !pc::file_delete(name)) error_box_ok(lang_b[47].view());
}
