// Entry 6 of the frequency screen: the data set built when it must be, the plot menu,
// and the chosen plot in graphics with its keys, its read-out cursor and F9 / Shift+F9
// to the next or previous plot.
#include "freqresp/freq_cursor.h"
#include "freqresp/freq_entries.h"
#include "freqresp/freq_options.h"
#include "freqresp/freq_plot_draw.h"
#include "freqresp/freq_row.h"
#include "freqresp/freq_visit.h"
#include "graphics/display.h"
#include "graphics/gtext.h"
#include "kit/analysis_screen.h"
#include "kit/plot_cursors.h"
#include "kit/plot_session.h"
#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "system/quick_edit.h"
#include "system/system_record.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kPlotsEntry = 6, kScreenEntries = 7;
constexpr int kPlotMenu = 5, kPlotKinds = 4;
constexpr int kPlotMenuCol = 19, kPlotMenuRow = 7;
constexpr uint8_t kKeyLetterColor = 12;
// The Bode keys' letters stand at these columns of B91, each with a click zone.
constexpr int kLetterCols[] = {1, 8, 15};
constexpr char kLetters[] = {'A', 'R', 'C'};
constexpr int kLetterZoneWidth = 6, kFirstLetterZone = 1;
constexpr int kCursorItemCol = 22;
constexpr int kExitItemWidth = 11, kLastColumn = 80;
// The quick editor over the plots.
constexpr uint8_t kQuickEditCol = 32, kQuickEditColWide = 36;

bool bode(FreqPlot p) { return p == FreqPlot::bode_amplitude || p == FreqPlot::bode_phase; }
bool bode_keys_act() { return bode(freq_visit.plot) && !work_system.discrete; }

// The data set for the settings; false for a system without a frequency response.
bool data_ready() {
  FreqVisit& v = freq_visit;
  if (freq_system_degenerate(work_system)) return false;
  if (freq_rebuild_needed(v.data, v.settings) == FreqRebuild::all) {
    color_normal();
    pc::clrscr();
    pc::gotoxy(30, 1);
    color_bright();
    pc::write(lang_b[84].view());
    pc::gotoxy(20, 12);
    pc::write(lang_b[62].view());
    pc::gotoxy(27, 13);
    pc::write(lang_a[35].view());
    color_normal();
  }
  if (!freq_data_update(work_system, v.settings, v.data)) return false;
  cursor_step = cursor_step_for(v.settings.omega_lo, v.settings.omega_hi);
  return true;
}

// The plot type from the plot menu; false when the menu was left.
bool plot_choose() {
  color_normal();
  pc::clrscr();
  key_line_standard();
  pc::gotoxy(10, 5);
  pc::writeln(lang_b[86].view());
  for (;;) {
    menu_col = kPlotMenuCol;
    menu_row = kPlotMenuRow;
    menu_texts_load(kPlotMenu, kPlotKinds);
    uint8_t choice = static_cast<uint8_t>(freq_visit.plot);
    last_key = 0;
    menu_run(choice, kPlotKinds);
    if (last_key == kScanAltX) exit_requested = true;
    if (choice == kChoiceMenuClosed) return false;
    if (last_key == pc::scan::F1) {
      help_show();
      continue;
    }
    freq_visit.plot = static_cast<FreqPlot>(choice);
    return true;
  }
}

void letters_draw() {
  gtext_goto(1, 25);
  gtext_color_set(15);
  pc::write(lang_b[91].view().substr(0, kCursorItemCol - 1));
  gtext_color_set(kKeyLetterColor);
  for (int i = 0; i < 3; ++i) {
    gtext_goto(kLetterCols[i], 25);
    pc::write(kLetters[i]);
    click_zone_set(kFirstLetterZone + i, kLetterCols[i], 25, kLetterZoneWidth,
                   ZoneKey{static_cast<uint8_t>(kLetters[i]), 0});
  }
}

void plot_key_line() {
  key_row_clear();
  if (bode_keys_act()) {
    letters_draw();
  } else {
    gtext_goto(1, 25);
    key_item_draw(true, 3, 1, 8, " F1", pc::scan::F1, label_f1.view());
  }
  gtext_goto(kCursorItemCol, 25);
  key_item_draw(true, 4, kCursorItemCol, 11, " F4", pc::scan::F4, "-Cursor");
  gkey_line_f6_f10(gtext_col());
  int column = gtext_col();
  gkey_print(column);
  // Alt+X works without its item; the item only stands where the row has room for it.
  if (column + kExitItemWidth <= kLastColumn) {
    gtext_goto(column, 25);
    pc::write(' ');
    key_item_draw(true, 10, column + 1, 10, "Alt+X", kScanAltX, "-Exit");
  }
}

CommandKeys plot_keys() {
  CommandKeys k;
  k.chars[0] = 'P';
  if (bode(freq_visit.plot)) {
    k.chars[1] = 'A';
    k.chars[2] = 'C';
    k.chars[3] = 'R';
  }
  k.keys[0] = pc::scan::F4;
  k.keys[1] = pc::scan::F1;
  // The wait writes its blank where the F4 item has one, clear of the Bode keys' hint.
  k.column = kCursorItemCol;
  k.text = " ";
  return k;
}

void plot_draw() {
  // F9 and Shift+F9 count from the plot shown.
  main_choice = static_cast<uint8_t>(freq_visit.plot);
  menu_count = kPlotKinds;
  freq_windows_define(freq_visit.data);
  freq_plot_draw(freq_visit.plot, freq_visit.data, freq_visit.settings);
  edit_allowed = true;
  quick_edit_col = cell_width_class == 2 ? kQuickEditColWide : kQuickEditCol;
  quick_edit_row = static_cast<uint8_t>((text_cell_class == 1 ? 17 : 15) - work_system.pole_count);
}

PlotKeyAction plot_key() {
  if (last_key == pc::scan::F9 || last_key == pc::scan::ShiftF9) {
    // The wait moved main_choice over the four plots (menu_count 4).
    freq_visit.plot = static_cast<FreqPlot>(main_choice);
    direct_entry = false;
    return PlotKeyAction::redraw;
  }
  const char ch = static_cast<char>(last_char);
  if (bode(freq_visit.plot) && (ch == 'A' || ch == 'R' || ch == 'C')) {
    if (bode_keys_act())
      freq_bode_key(ch == 'A' ? BodeKey::asymptote : ch == 'R' ? BodeKey::exact_again
                                                                : BodeKey::clear,
                    freq_visit.plot, freq_visit.data);
    last_char = kNoChar;
  }
  return PlotKeyAction::none;
}

// The chosen plot until a key leaves it. True when the plot menu comes next (F8, Esc).
bool plots_show() {
  label_f10 = lang_a[49].view();
  label_f8 = lang_a[27].view();
  main_choice = static_cast<uint8_t>(freq_visit.plot);
  menu_count = kPlotKinds;
  PlotSession s;
  s.draw = plot_draw;
  s.cursor = [] { freq_readout_cursor(freq_visit.plot, freq_visit.settings.omega_hi); };
  s.key_line = plot_key_line;
  s.keys = plot_keys();
  s.key_action = [&s] {
    const PlotKeyAction a = plot_key();
    s.keys = plot_keys();
    return a;
  };
  s.on_changed = freq_system_changed;
  plot_session_run(s);
  label_f8 = lang_a[41].view();
  label_f10 = lang_a[26].view();
  menu_count = kScreenEntries;
  direct_entry = false;
  click_zones_discard_all();
  const bool to_plot_menu = main_choice != kChoiceMenuClosed && !exit_requested &&
                            !adopt_saved_system;
  main_choice = exit_requested ? kChoiceMenuClosed : kPlotsEntry;
  return to_plot_menu;
}

}  // namespace

void freq_plots_entry() {
  help_section = kPlotsEntry;
  // After an accepted quick edit the plot shown before comes again at once.
  bool chosen = redraw_after_edit;
  for (;;) {
    if (!data_ready()) {
      freq_degenerate_report();
      main_choice = 1;
      return;
    }
    if (!chosen && !plot_choose()) break;
    chosen = false;
    if (!plots_show()) return;
  }
  main_choice = exit_requested ? kChoiceMenuClosed : kPlotsEntry;
}
