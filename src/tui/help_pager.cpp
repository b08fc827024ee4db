/*
 * Loads the help text for the current topic and language into a table of lines and shows it in a
 * popup that scrolls by keyboard or mouse. The table outlives a call: help_show reads the file
 * only while help_loaded is false, so after a change of topic help_forget must run before the new
 * file is read. Lines count from 1, and section starts noted during loading choose the first page.
 * The pager puts its own click zones in place while it runs and then restores the screen's, as
 * help_show does with the window.
 */
#include "tui/help_pager.h"

#include <memory>
#include <string>
#include <vector>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/main_dir.h"
#include "platform/process.h"
#include "platform/text_cat.h"
#include "tui/key_input.h"
#include "tui/line_editors.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"
#include "tui/screen_cells.h"

FixedText<8> help_topic;
uint8_t help_section = 0;
bool help_loaded = false;

namespace {

// The line count and the section starts are kept in uint8_t, so a larger table would wrap them.
constexpr int kMaxLines = 255;        // what the line table holds
constexpr uint8_t kSectionMark = 16;  // Ctrl-P at the start of a line opens a section
constexpr int kPageLines = 15;
constexpr int kFirstTextColumn = 6, kLastTextColumn = 74, kFirstTextRow = 6;
constexpr int kHeldFirstDelayMs = 250, kHeldRepeatMs = 40;
constexpr ZoneKey kDownZone{0, pc::scan::Down}, kUpZone{0, pc::scan::Up},
    kPgDnZone{0, pc::scan::PgDn}, kPgUpZone{0, pc::scan::PgUp}, kEscZone{kKeyEsc, 1};
constexpr int kMonoReturnAttr = 15, kReturnAttr = 46;

std::vector<std::unique_ptr<FixedText<80>>> g_lines;  // help line k is g_lines[k - 1]
uint8_t help_line_count = 0;
// Sections count from 1. Entry 0 stays 0 and stands for the top of the file; entries above
// g_section_count can be left from an earlier topic.
uint8_t help_section_start[256] = {};
int g_section_count = 0;

std::string_view language_extension() {
  switch (language_code) {
    case 1: return "NED";
    case 2: return "ENG";
    case 3: return "DEU";
    default: return "";
  }
}

std::string help_file_name() {
  return data_file_path(program_dir, cat(help_topic.view(), ".", language_extension()));
}

// Reads the topic's file into the line table; false when it cannot be opened.
bool help_load() {
  pc::TextFile f;
  f.assign(help_file_name());
  f.reset();
  // help_loaded stays false here, so the next help_show tries the file again.
  if (f.io_result() != 0) return false;
  g_lines.clear();
  g_section_count = 0;
  while (!f.eof() && static_cast<int>(g_lines.size()) < kMaxLines) {
    std::string line = f.read_line(80);
    if (const int e = f.io_result(); e != 0) pc::run_time_error(e, f.name());
    if (!line.empty() && static_cast<uint8_t>(line[0]) == kSectionMark) {
      if (g_section_count < 255) help_section_start[++g_section_count] = static_cast<uint8_t>(g_lines.size() + 1);
      line.clear();
    }
    g_lines.push_back(std::make_unique<FixedText<80>>(line));
  }
  f.close();
  help_line_count = static_cast<uint8_t>(g_lines.size());
  help_loaded = true;
  return true;
}

void missing_file_message() {
  SavedArea block;
  int size = 0;
  message_box(lang_a[115].str(), block, size);
  pc::gotoxy(18, 15);
  pc::write(cat(lang_a[31].view(), help_file_name(), lang_a[101].view()));
  pc::gotoxy(37, 17);
  text_attr = mono_display ? kMonoReturnAttr : kReturnAttr;
  pc::write("<Return>");
  while (!key_read().is_char(kKeyEnter)) {
  }
  message_box_close(block);
}

int first_line_clamped(int first) {
  // With 40 lines the last start is 26, showing 26 to 40. With 10 lines this gives -4, which the
  // return raises to 1.
  if (first > help_line_count - (kPageLines - 1)) first = help_line_count - (kPageLines - 1);
  return first < 1 ? 1 : first;
}

void page_draw(int first) {
  const uint8_t attr = attr_help_text();
  for (int r = 0; r < kPageLines; ++r) {
    const int k = first + r;
    std::string_view text = k <= help_line_count ? g_lines[static_cast<size_t>(k - 1)]->view() : "";
    // Column 6 is a margin, which leaves 68 characters in columns 7 to 74; the rest of a longer
    // line is not shown. The padding wipes the previous page, since nothing clears the area
    // between pages.
    int col = kFirstTextColumn;
    screen_cell_write(col++, kFirstTextRow + r, pc::Cell{' ', attr});
    for (size_t i = 0; i < text.size() && col <= kLastTextColumn; ++i)
      screen_cell_write(col++, kFirstTextRow + r, pc::Cell{static_cast<uint8_t>(text[i]), attr});
    while (col <= kLastTextColumn) screen_cell_write(col++, kFirstTextRow + r, pc::Cell{' ', attr});
  }
}

void frame_draw(SavedArea& block, int& size) {
  popup_open(5, 5, 70, 16, attr_help_frame(), block, size);
  color_help_frame();
  pc::gotoxy(37, 5);
  pc::write(lang_a[132].view());
  pc::gotoxy(10, 21);
  pc::write(cat(" \x19 \x18 PgDn  PgUp  Esc", lang_a[102].view()));
  pc::window(6, 6, 74, 20);
  color_help_text();
  pc::clrscr();
}

// The columns follow the key text that frame_draw writes from column 10 of row 21: after its
// leading blank the arrows fall on 11 and 13, PgDn on 15, PgUp on 21 and Esc on 27. If that text
// moves, these zones, the held columns in pager_input and the row in still_held_on must move too.
void pager_zones_set() {
  click_zone_set(1, 11, 21, 1, kDownZone);
  click_zone_set(2, 13, 21, 1, kUpZone);
  click_zone_set(3, 15, 21, 4, kPgDnZone);
  click_zone_set(4, 21, 21, 4, kPgUpZone);
  click_zone_set(5, 27, 21, 5, kEscZone);
}

// Whether the left button is still down on the zone of a held arrow.
bool still_held_on(int column) {
  bool left, right, middle;
  int x, y;
  ms_state(left, right, middle, x, y);
  // The mouse position is in pixels of 8 by 8 cells: x 80 to 87 is column 11, y 160 to 167 is row
  // 21.
  return left && x / 8 + 1 == column && y / 8 + 1 == 21;
}

// The pager's keys: Up, PgUp, Down, PgDn as scan codes, Esc as the character.
struct PagerInput {
  KeyPress key;
  int held_column = 0;  // an arrow zone clicked with the button kept down
};

PagerInput pager_input() {
  for (;;) {
    key_or_click_wait();
    if (ms_event) {
      // Cleared before the zone test, because a click outside the zones goes back to the wait,
      // which would otherwise return at once.
      ms_event = false;
      if (ms_right) return {KeyPress{kKeyEsc, 0}};
      ZoneKey zone;
      if (!click_zone_hit(zone)) continue;
      // The scan code is dropped when there is a character, so a clicked Esc looks the same as one
      // from key_read.
      const KeyPress key{zone.ascii, zone.ascii == 0 ? zone.scan : uint8_t{0}};
      const int held = key.is_scan(pc::scan::Down) ? 11 : key.is_scan(pc::scan::Up) ? 13 : 0;
      return {key, held};
    }
    const KeyPress key = key_read();
    if (key.is_char(kKeyEsc) || key.is_scan(pc::scan::Up) || key.is_scan(pc::scan::Down) ||
        key.is_scan(pc::scan::PgUp) || key.is_scan(pc::scan::PgDn))
      return {key};
  }
}

void pager_run() {
  using namespace pc::scan;
  int first = first_line_clamped(help_section_start[help_section <= g_section_count ? help_section : 0] + 1);
  // No line has number 0, so the first pass draws the page.
  int shown = 0;
  PagerInput held;
  bool repeating = false;
  const ClickZoneSet screen_zones = click_zones_take();
  pager_zones_set();
  for (;;) {
    if (first != shown) {
      page_draw(first);
      shown = first;
    }
    ms_show();
    PagerInput in;
    // A clicked arrow has already moved one line. While the button stays on it, the same input is
    // used again after 250 ms and then at 40 ms steps; on release the input stays empty and the
    // pass waits for a new one.
    if (held.held_column != 0) {
      pc::delay(repeating ? kHeldRepeatMs : kHeldFirstDelayMs);
      if (still_held_on(held.held_column)) {
        in = held;
        repeating = true;
      } else {
        held = PagerInput{};
        repeating = false;
      }
    }
    if (in.key.none()) {
      in = pager_input();
      held = in;
      repeating = false;
    }
    ms_hide();
    if (in.key.is_char(kKeyEsc)) break;
    if (in.key.is_scan(Up)) first -= 1;
    if (in.key.is_scan(PgUp)) first -= kPageLines;
    if (in.key.is_scan(Down)) first += 1;
    if (in.key.is_scan(PgDn)) first += kPageLines;
    // At either end a held arrow leaves the value equal to the page shown, so nothing is redrawn.
    first = first_line_clamped(first);
  }
  click_zones_put(screen_zones);
}

}  // namespace

void help_init() {
  g_lines.clear();
  help_line_count = 0;
  g_section_count = 0;
  help_loaded = false;
  help_topic.clear();
  help_section = 0;
}

// Topic and section are kept, unlike in help_init; the next load counts the sections afresh.
void help_forget() {
  if (!help_loaded) return;
  g_lines.clear();
  help_line_count = 0;
  help_loaded = false;
}

void help_show() {
  const pc::WindowRect remembered = pc::current_window();
  pc::window(1, 1, 80, 25);
  const bool present = help_loaded || help_load();
  SavedArea block;
  int size = 0;
  frame_draw(block, size);
  if (!present) {
    // frame_draw leaves the window on the text area, while the message's positions count from the
    // corner of the screen.
    pc::window(1, 1, 80, 25);
    missing_file_message();
  } else {
    pager_run();
  }
  pc::window(1, 1, 80, 25);
  color_bright();
  popup_close(5, 5, block);
  pc::window(remembered.x1, remembered.y1, remembered.x2, remembered.y2);
  // The field editors take this flag as a request for help, so it is cleared once help has been
  // shown.
  editor_help_pressed = false;
  color_normal();
}
