// Main-menu entry 7: the current system and the kept ones on the summary screen, one at
// a time, to bring one back, delete one, save the shown one or edit the current one.
#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pascal_format.h"
#include "system/file_dialogs.h"
#include "system/history.h"
#include "system/quick_edit.h"
#include "system/summary.h"
#include "system/system_record.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

int history_index = 0;

namespace {

constexpr int kTopRow = 1, kKeyRow = 25;
constexpr int kEditorCol = 36, kEditorBottom = 17;  // the quick editor's window
constexpr int kCountCol = 54;

// The editor starts higher the more poles there are: 3 poles give row 14, 5 give row 12. The row
// depends on current_system, so it must be worked out again when another system becomes current.
void quick_edit_place() {
  quick_edit_col = kEditorCol;
  quick_edit_row = static_cast<uint8_t>(kEditorBottom - current_system.pole_count);
}

// A caption and label on row 1, with a click zone standing for key.
void top_item(int slot, int column, int width, std::string_view caption, std::string_view label,
              ZoneKey key) {
  pc::gotoxy(column, kTopRow);
  color_key_caption();
  pc::write(caption);
  color_key_label();
  pc::write(label);
  click_zone_set(slot, column, kTopRow, width, key);
}

void top_line_draw(int index) {
  pc::window(1, 1, 80, 25);
  color_key_label();
  pc::gotoxy(1, kTopRow);
  pc::clreol();
  top_item(9, 1, 13, "PgDn", lang_a[74].view(), ZoneKey{0, pc::scan::PgDn});
  std::string where;
  // The current system offers F2 and F6. The blanks wipe 12 columns of the key row before those
  // two items are drawn over them. A kept system offers Enter to restore and Del to delete
  // instead, with F1 and F2 below.
  if (index == 0) {
    pc::gotoxy(10, kKeyRow);
    pc::write(std::string(12, ' '));
    key_item_draw(false, 4, 10, 8, "F2", pc::scan::F2, lang_a[114].view());
    key_item_draw(false, 5, 22, 9, "F6", pc::scan::F6, label_f6.view());
    where = lang_a[76].str();
  } else {
    top_item(1, 17, 13, enter_symbol, lang_a[75].view(), ZoneKey{kKeyEnter, 28});
    top_item(5, 33, 13, lang_a[112].view().substr(0, 5), lang_a[110].view(),
             ZoneKey{0, pc::scan::Del});
    key_item_draw(false, 3, 10, 8, "F1", pc::scan::F1, label_f1.view());
    key_item_draw(false, 4, 19, 8, "F2", pc::scan::F2, lang_a[114].view());
    where = lang_a[77].str() + pc::format_integer(index);
  }
  where += lang_a[78].str() + pc::format_integer(history_count);
  pc::gotoxy(kCountCol, kTopRow);
  color_key_label();
  // 26 characters from column 54 end at column 79, so a long translation cannot run past the row.
  pc::write(std::string_view(where).substr(0, 80 - kCountCol));
}

void shown_system_draw(int index, bool caption_mode_on_entry) {
  // Zones of the previous view must go first: the current system sets no zone for Enter or Del,
  // and those of a kept system would stay clickable.
  click_zones_clear();
  if (index == 0) {
    edit_allowed = true;
    // The shown system goes into work_system because that is what system_save_dialog writes; F2
    // thus saves whatever is on the screen.
    system_copy(current_system, work_system);
  } else {
    // A kept system turns key_line_mode on whatever the user had; history_browser puts the old
    // value back after the key.
    key_line_mode = true;
    edit_allowed = false;
    history_get(index, work_system);
  }
  system_summary_show(root_form_flag);
  key_line_standard();
  // A kept system always gets the top line. The current one gets it just when key_line_mode was
  // already on as the browser opened.
  if (index > 0 || !caption_mode_on_entry) top_line_draw(index);
  color_normal();
}

void top_row_clear() {
  pc::window(1, 1, 80, 25);
  color_key_label();
  pc::gotoxy(1, kTopRow);
  pc::clreol();
}

void delete_asked(int& index) {
  top_row_clear();
  pc::write(lang_b[155].view().substr(0, 79));
  help_section = 3;
  help_enabled = true;
  const bool yes = choice_read("YesNo");
  help_enabled = false;
  help_section = 0;
  // An answer counts only when its editor was not cancelled.
  if (yes && !edit_cancelled) {
    history_delete(index);
    // Later slots move down to close the gap, so the view steps back: deleting slot 3 shows slot
    // 2, and deleting slot 1 shows the current system.
    --index;
  }
}

void save_shown() {
  help_section = 1;
  top_row_clear();
  click_zones_clear();
  pc::gotoxy(1, kKeyRow);
  color_key_label();
  pc::clreol();
  esc_item_draw(2, 1, 10, label_esc_short.view());
  key_item_draw(false, 3, 15, 8, "F1", pc::scan::F1, label_f1.view());
  color_key_label();
  pc::write(" \xB3 ");
  pc::write(lang_b[120].view().substr(0, 50));
  system_save_dialog();
  help_section = 0;
}

enum class Next { Stay, Leave };

// Acts on the key left in last_key and last_char by the wait. Stay makes the browser redraw the
// view for index, which the branches may have changed.
Next key_react(int& index) {
  using namespace pc::scan;
  const uint8_t key = last_key;
  const uint8_t ch = last_char;
  if (key == kScanAltX || key == F8 || key == F9 || key == F10 || key == ShiftF9) {
    if (key == kScanAltX) exit_requested = true;
    // The input menu follows the browser, past the options entry.
    if (key == F9) main_choice = 1;
    return Next::Leave;
  }
  if (ch == kKeyEsc) return Next::Leave;
  if (key == F1) {
    help_show();
  } else if (key == F6 && index == 0) {
    // The quick editor starts from a fresh copy of the current system.
    system_copy(current_system, work_system);
    top_row_clear();
    quick_edit_place();
    quick_edit();
    color_normal();
    // A replaced system or a request to exit ends the browser at once; otherwise the view is drawn
    // again.
    if (adopt_saved_system || exit_requested) return Next::Leave;
  } else if (ch == kKeyEnter && index > 0) {
    // The chosen slot becomes current and the old current system goes to slot 1, so view 0 now
    // shows the restored one. Its pole count may differ, hence the new editor position.
    history_restore(index);
    index = 0;
    quick_edit_place();
  } else if (key == PgDn) {
    // PgDn goes round: with two kept systems the views are 0, 1, 2, 0. With none kept it stays at
    // 0.
    index = index >= history_count ? 0 : index + 1;
  } else if (key == Del && index > 0) {
    delete_asked(index);
    if (exit_requested) return Next::Leave;
  } else if (key == F2) {
    save_shown();
  }
  return Next::Stay;
}

}  // namespace

void history_browser() {
  help_topic = "SYSTHLP";
  help_section = 0;
  click_zones_clear();
  help_forget();
  // An edit that replaced the system brought the browser back: it starts over.
  adopt_saved_system = false;
  // Kept for the whole visit, because drawing a kept system overwrites key_line_mode.
  const bool mode = key_line_mode;
  quick_edit_place();
  history_index = 0;
  for (;;) {
    shown_system_draw(history_index, !mode);
    if (key_line_mode) ms_show();
    screen_key_wait(true, 0);
    ms_hide();
    // Restored before the key is handled, so that dialogs and the next view do not inherit the
    // value forced for a kept system.
    key_line_mode = mode;
    if (key_react(history_index) == Next::Leave) break;
  }
  key_line_mode = mode;
  click_zones_clear();
  help_forget();
  help_topic = "MAINHLP";
}
