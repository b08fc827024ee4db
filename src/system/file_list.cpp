/*
 * Gathers the working directory's entries with a given extension and lets the user pick one by key
 * or mouse. file_list_choose runs the loop: FilePager holds the position, page_draw paints a page,
 * and list_key turns a key press or click into one KeyPress. Keys and row clicks change just the
 * pager; the next turn compares it with what is on the screen and repaints the page or moves the
 * bar. page_draw clears and writes in the current window while the bar uses screen coordinates, so
 * the caller must have set a window that matches box_col and box_row.
 */
#include "system/file_list.h"

#include <algorithm>

#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pascal_format.h"
#include "system/file_pager.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"
#include "tui/system_dir.h"

namespace {

constexpr size_t kNameShown = 12;
constexpr int kDateColumn = 15;
constexpr int kBarWidth = 23;
constexpr uint8_t kListAttr = 48, kMonoListAttr = 7;

// The length test comes first because the start of substr would wrap around for a name shorter
// than ext. A name equal to ext, such as ".dfl", passes.
bool ends_with_ci(std::string_view name, std::string_view ext) {
  return name.size() >= ext.size() && pc::same_ascii_ci(name.substr(name.size() - ext.size()), ext);
}

struct ListView {
  int col1, col2, top;  // screen columns of the bar, screen row of list row 1
  int screen_row(int row) const { return top + row - 1; }
};

void page_draw(const std::vector<FileEntry>& entries, const FilePager& pager) {
  text_attr = mono_display ? kMonoListAttr : kListAttr;
  pc::clrscr();
  for (int r = 1; r <= pager.rows_on_page(); ++r) {
    // Rows count from 1 and entries from 0: on page 1, row 3 is entry 8 + 3 - 1 = 10.
    const FileEntry& e = entries[static_cast<size_t>(pager.first() + r - 1)];
    pc::gotoxy(1, r);
    // Cut at 12 characters so that a long name stops short of the date in column 15.
    pc::write(std::string_view(e.name).substr(0, kNameShown));
    pc::gotoxy(kDateColumn, r);
    pc::write(file_date_text(e.date));
  }
}

// A key, or the key of a clicked zone; a click on a row of the list moves the bar.
KeyPress list_key(const ListView& view, FilePager& pager, bool& row_clicked) {
  row_clicked = false;
  for (;;) {
    key_or_click_wait();
    if (!ms_event) return key_read();
    ms_event = false;
    ZoneKey zone;
    // Zones are tried before the right button and the rows, so a click on a button counts as that
    // button's key.
    if (click_zone_hit(zone)) return KeyPress{zone.ascii, zone.scan};
    if (ms_right) return KeyPress{kKeyEsc, 1};
    // With top at 11, a click on screen row 13 gives r = 3. Clicks below the last entry of a short
    // page match nothing, and the wait goes on.
    const int r = ms_row - view.top + 1;
    if (ms_left && ms_col >= view.col1 && ms_col <= view.col2 && r >= 1 &&
        r <= pager.rows_on_page()) {
      pager.row_clicked(r);
      row_clicked = true;
      // This KeyPress carries no key; the caller must test row_clicked before looking at it.
      return KeyPress{};
    }
  }
}

bool hot(const KeyPress& k, char hot_letter) {
  return !k.extended() && k.ch != 0 &&
         pc::ascii_upper(static_cast<char>(k.ch)) == pc::ascii_upper(hot_letter);
}

void empty_list_wait(char hot_letter, bool& cancelled, bool& hot_pressed) {
  for (;;) {
    FilePager none;
    bool clicked = false;
    // The column range 0 to -1 contains no column and the pager has no rows, so a click can count
    // just as a zone or as Esc.
    const KeyPress k = list_key(ListView{0, -1, 0}, none, clicked);
    // Enter leaves both flags false and the name empty, which the caller reads as nothing chosen.
    if (k.is_char(kKeyEnter)) return;
    if (k.is_char(kKeyEsc)) {
      cancelled = true;
      return;
    }
    if (hot(k, hot_letter)) {
      hot_pressed = true;
      return;
    }
    if (k.is_scan(pc::scan::F1)) dialog_help_show();
  }
}

}  // namespace

std::vector<FileEntry> file_entries(std::string_view extension) {
  std::vector<FileEntry> out;
  pc::FindState state;
  pc::DirEntry e;
  for (bool found = pc::find_first("*.*", pc::kAttrAnyFile, state, e); found;
       found = pc::find_next(state, e)) {
    if (e.name != "." && e.name != ".." && ends_with_ci(e.name, extension))
      out.push_back(FileEntry{e.name, e.date});
  }
  std::sort(out.begin(), out.end(),
            [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
  return out;
}

std::string file_date_text(const pc::DosDate& date) {
  // Two digits of the year, not the year minus 1900, so that 2026 stays in its column.
  auto two = [](int n) {
    // Day 7 is formatted as " 7" and becomes "07"; the remainder turns 2026 into "26".
    std::string s = pc::format_integer(n % 100, 2);
    if (s[0] == ' ') s[0] = '0';
    return s;
  };
  return two(date.day) + "-" + two(date.month) + "-" + two(date.year);
}

void dialog_help_show() {
  // The working directory must be put back, since the listed names carry no path and are opened
  // relative to it.
  const std::string here = pc::dos_current_dir();
  pc::dos_change_dir(start_dir.view());
  help_show();
  pc::dos_change_dir(here);
}

void file_list_choose(int box_col, int box_row, std::string_view extension, char hot_letter,
                      std::string& name, bool& cancelled, bool& hot_pressed) {
  // The load dialog passes the same variables again after a change of directory, so results of the
  // previous round must go.
  name.clear();
  cancelled = false;
  hot_pressed = false;
  const std::vector<FileEntry> entries = file_entries(extension);
  ms_show();
  if (entries.empty()) {
    empty_list_wait(hot_letter, cancelled, hot_pressed);
    ms_hide();
    return;
  }
  const ListView view{box_col + 2, box_col + 2 + kBarWidth - 1, box_row + 7};
  FilePager pager;
  pager.count = static_cast<int>(entries.size());
  // No page has number -1, so the first turn draws the page and reads the text under the bar.
  int shown_page = -1, bar_row = 0;
  std::string under_bar;
  for (;;) {
    if (pager.page != shown_page) {
      ms_hide();
      page_draw(entries, pager);
      ms_show();
      shown_page = pager.page;
      bar_row = view.screen_row(pager.row);
      // Read again for each page, after drawing, because the text saved from the old page no
      // longer belongs to these rows.
      under_bar = bar_read(kBarWidth, view.col1, bar_row);
    } else if (view.screen_row(pager.row) != bar_row) {
      bar_move(bar_row, view.screen_row(pager.row), view.col1, view.col2, under_bar);
    }
    bool clicked = false;
    const KeyPress k = list_key(view, pager, clicked);
    if (clicked) continue;
    if (k.is_char(kKeyEnter)) {
      // The full stored name is returned, not the 12 characters on the screen.
      name = entries[static_cast<size_t>(pager.chosen())].name;
      break;
    }
    if (k.is_char(kKeyEsc)) {
      cancelled = true;
      break;
    }
    if (hot(k, hot_letter)) {
      hot_pressed = true;
      break;
    }
    if (k.is_scan(pc::scan::Up)) pager.up();
    if (k.is_scan(pc::scan::Down)) pager.down();
    if (k.is_scan(pc::scan::PgUp)) pager.page_up();
    if (k.is_scan(pc::scan::PgDn)) pager.page_down();
    if (k.is_scan(pc::scan::F1)) dialog_help_show();
  }
  ms_hide();
}
