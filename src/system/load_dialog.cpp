/*
 * Takes the user from a file list to a loaded system shown on the summary screen.
 * system_load_dialog draws the box, has file_choose return a name, closes the box, then reads the
 * file and hands over to loaded_view. The result is edit_cancelled, which is set at the start and
 * cleared just when Enter accepts the summary. Listing, reading and deleting all use bare file
 * names, so they must stay between dialog_directory_enter and dialog_directory_leave.
 */
#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "system/file_dialog_parts.h"
#include "system/file_dialogs.h"
#include "system/file_list.h"
#include "system/quick_edit.h"
#include "system/summary.h"
#include "system/system_file.h"
#include "system/system_record.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kBoxCol = 34, kBoxRow = 4, kBoxWidth = 44, kBoxHeight = 18;
constexpr int kKeyRow = 25;
constexpr int kButtonCol = 62;

// The full-screen window comes first because row 25 is a screen row, and a frame's window may
// still be in force.
void key_row_begin() {
  pc::window(1, 1, 80, 25);
  color_key_label();
  pc::gotoxy(1, kKeyRow);
  pc::clreol();
}

void list_key_line() {
  key_row_begin();
  esc_item_draw(2, 5, 8, lang_a[27].str() + "  ");
  key_item_draw(false, 3, 15, 8, "F1", pc::scan::F1, label_f1.view());
  pc::gotoxy(24, kKeyRow);
  color_key_label();
  pc::write("\xB3 ");
  pc::write(lang_b[45].view().substr(0, 55));
}

// The key follows the language: it is the first character of the label, or D when the label is
// empty. The caption, the click zone and the list all ask here, so they agree.
char hot_letter() {
  const std::string_view label = lang_b[42].view();
  return label.empty() ? 'D' : label[0];
}

void box_draw(SavedArea& block) {
  int size = 0;
  // block receives the screen under the box and must last until popup_close puts it back.
  popup_open(kBoxCol, kBoxRow, kBoxWidth, kBoxHeight, attr_normal(), block, size);
  pc::gotoxy(kBoxCol + 1, kBoxRow + 1);
  pc::write(lang_a[30].view());
  pc::gotoxy(kBoxCol + 1, kBoxRow + 5);
  pc::write(lang_a[31].view());
  int w = button_draw(kButtonCol, 12, enter_symbol, lang_a[20].view());
  // Each button's zone stands for the key it names, so the list handles a click and a key press
  // alike.
  click_zone_set(1, kButtonCol, 12, w, ZoneKey{kKeyEnter, 28});
  w = button_draw(kButtonCol, 15, "PgUp", "");
  click_zone_set(4, kButtonCol, 15, w, ZoneKey{0, pc::scan::PgUp});
  w = button_draw(kButtonCol, 18, "PgDn", "");
  click_zone_set(5, kButtonCol, 18, w, ZoneKey{0, pc::scan::PgDn});
  frame_mono(kBoxCol + 1, kBoxRow + 2, 42, 2);
  color_normal();
  pc::clrscr();
  current_dir_write();
  // Back to the full screen, since the coordinates below are screen positions and not relative to
  // the directory frame.
  pc::window(1, 1, 80, 25);
  color_normal();
  pc::gotoxy(kBoxCol + 10, kBoxRow + 17);
  pc::write(' ');
  pc::write(lang_b[42].view().substr(0, 33));
  color_hotkey();
  // The label starts at column 45, after a blank at 44, so its first letter is written over in the
  // hotkey colour.
  pc::gotoxy(kBoxCol + 11, kBoxRow + 17);
  pc::write(std::string(1, hot_letter()));
  const auto hot = static_cast<uint8_t>(hot_letter());
  // Scan code 0 makes the click a plain character, the only kind the list compares with the hot
  // letter.
  click_zone_set(6, kBoxCol + 10, kBoxRow + 17, 10, ZoneKey{hot, 0});
}

// The file's name, or empty when the user left the list.
std::string file_choose(bool& cancelled) {
  std::string name;
  bool hot_pressed = false;
  do {
    // Each round draws the frame and reads the directory again, so the list belongs to the
    // directory just chosen.
    frame_mono(kBoxCol + 1, kBoxRow + 6, 24, 9);
    color_normal();
    pc::clrscr();
    file_list_choose(kBoxCol, kBoxRow, ".DFL", hot_letter(), name, cancelled, hot_pressed);
    if (hot_pressed) {
      cursor_on();
      // The result is not used: after Esc in the field the list simply comes back.
      directory_change(kBoxCol, kBoxRow);
      cursor_off();
    }
  } while (hot_pressed && !cancelled);
  return name;
}

void view_key_line() {
  key_row_begin();
  enter_item_draw(1, lang_a[58].view());
  esc_item_draw(2, 13, 10, lang_a[113].view());
  key_item_draw(false, 4, 29, 10, lang_a[112].view(), pc::scan::Del, lang_a[110].view());
  key_item_draw(false, 10, 68, 10, "Alt+X", kScanAltX, "-Exit");
}

// The file's path in the room from column 31; a long one by its end, where the name is.
std::string path_shown(const std::string& name) {
  constexpr size_t kRoom = 49;
  std::string path = shown_directory.str();
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  // A path of 60 characters shows "..." and its last 46, which is 49 in all and ends at column 79.
  // A directory that already ends in a slash gets no second one.
  return path.size() <= kRoom ? path : "..." + path.substr(path.size() - (kRoom - 3));
}

// The loaded system on the summary until Enter, Esc, Del or a navigation key.
void loaded_view(const std::string& name) {
  system_normalise();
  system_summary_show(root_form_flag);
  pc::window(1, 1, 80, 25);
  color_normal();
  pc::gotoxy(31, 1);
  pc::write(path_shown(name));
  view_key_line();
  edit_allowed = false;
  bool changed = false;
  // The key line is drawn already; the wait redraws only a blank between two items.
  command_key_wait(kKeyEnter, 0, 0, 0, pc::scan::Del, 0, 0, 12, FixedText<80>(" "), changed);
  click_zones_clear();
  // Taken before the delete question, which reads keys of its own. Enter must come as a plain
  // character, with no extended key.
  const bool accepted = last_char == kKeyEnter && last_key == 0;
  // Called whatever key ended the view; it asks nothing unless that key was Del.
  file_delete_confirm(name);
  // The delete question's answer editor uses the same flag.
  edit_cancelled = !accepted;
}

}  // namespace

void system_load_dialog() {
  edit_cancelled = true;
  dialog_directory_enter();
  click_zones_clear();
  list_key_line();
  SavedArea block;
  box_draw(block);
  bool cancelled = false;
  const std::string name = file_choose(cancelled);
  click_zones_clear();
  pc::window(1, 1, 80, 25);
  // The box goes before the file is read, so the error box or the summary appears on the restored
  // screen.
  popup_close(kBoxCol, kBoxRow, block);
  // The name can be empty without a cancellation, when Enter was pressed on an empty list.
  if (!cancelled && !name.empty()) {
    bool failed = false;
    system_file_read(name, failed);
    if (failed) {
      // edit_cancelled is still set from the start, so the caller accepts nothing after a failed
      // read.
      file_error_box(name);
    } else {
      loaded_view(name);
    }
  }
  dialog_directory_leave();
}
