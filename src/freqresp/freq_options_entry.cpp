// Entry 7 of the frequency screen: the range of the plots and the table, the M and N
// contours, the unit circle, the exact Bode curves and the display switches.
#include <string>

#include "freqresp/freq_entries.h"
#include "freqresp/freq_options.h"
#include "freqresp/freq_screen.h"
#include "freqresp/freq_visit.h"
#include "kit/screen_title.h"
#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pascal_format.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"
#include "tui/number_text.h"

namespace {

constexpr int kOptionsMenu = 6, kOptionsEntries = 7;
constexpr int kMenuCol = 20, kMenuRow = 4, kTitleCol = 17, kTitleRow = 2, kBoxCol = 48;
constexpr int kUnitCircleSlot = 5, kExactCurvesSlot = 6, kDisplaySlot = 7;
constexpr int kOptionsHelpSection = 2;
constexpr size_t kF9LabelRoom = 25;
// Messages in a value box for a range that cannot be taken.
constexpr int kNotPositiveText = 123, kNotBelowTopText = 124, kNotAboveBottomText = 125;

// Menu entries stand two rows apart: entry 1 on row 4, entry 7 on row 16. A box opens on the row
// of its entry.
int box_row(int entry) { return kMenuRow + 2 * (entry - 1); }

// Fills the boxes from the settings before each pass of the menu, so a value just changed shows at
// once. It overwrites what the slots held, so switches_write_back must have run before.
void option_slots_load() {
  menu_texts_load(kOptionsMenu, kOptionsEntries);
  option_slots_clear();
  for (int slot = kUnitCircleSlot; slot <= kDisplaySlot; ++slot)
    option_slots[slot].slot_has_box = true;
  static constexpr int kValueGroups[] = {2, 3, 4, 5, 14, 19};
  for (int slot = 1; slot <= 6; ++slot) option_labels_load(kValueGroups[slot - 1], slot, 1);
  option_labels_load(6, kDisplaySlot, 3);
  option_slots[kUnitCircleSlot].option_value[1] = freq_visit.settings.unit_circle;
  option_slots[kExactCurvesSlot].option_value[1] = exact_curves_hidden;
  // This switch is the negation of key_line_mode; switches_write_back negates it again, and the
  // two must change together.
  option_slots[kDisplaySlot].option_value[1] = !key_line_mode;
  option_slots[kDisplaySlot].option_value[2] = plot_option_4;
  option_slots[kDisplaySlot].option_value[3] = plot_option_5;
}

// The inverse of option_slots_load for the switches: any switch added there needs its line here,
// or its change is lost at the next load.
void switches_write_back() {
  freq_visit.settings.unit_circle = option_slots[kUnitCircleSlot].option_value[1] != 0;
  exact_curves_hidden = option_slots[kExactCurvesSlot].option_value[1] != 0;
  key_line_mode = option_slots[kDisplaySlot].option_value[1] == 0;
  plot_option_4 = option_slots[kDisplaySlot].option_value[2] != 0;
  plot_option_5 = option_slots[kDisplaySlot].option_value[3] != 0;
}

// Why the value of an entry cannot be taken (0: it can).
int refusal(int entry, double v) {
  // The new value is checked against the other end as stored, so the order of edits matters: to go
  // from 1..100 to 200..500 the top must be changed first, since 200 is refused while the top is
  // 100. Entries 3 and 4 are never refused here.
  const FreqSettings& s = freq_visit.settings;
  RangeCheck c = RangeCheck::ok;
  if (entry == 1) c = range_check(v, s.omega_hi);
  if (entry == 2) c = range_check(s.omega_lo, v);
  switch (c) {
    case RangeCheck::ok: return 0;
    case RangeCheck::not_positive: return kNotPositiveText;
    case RangeCheck::not_ascending: return entry == 1 ? kNotBelowTopText : kNotAboveBottomText;
    case RangeCheck::not_finite: return 43;
  }
  return 0;
}

// A value edited in its box: Enter alone or Esc keeps it; what is not a number, or
// not a usable value, is replaced by the reason and asked again.
void value_edit(int entry, double& value, int decimals) {
  FixedText<80> text = pc::format_fixed(value, 1, decimals);
  for (;;) {
    option_text_box(entry, text);
    if (menu_escaped || text.empty()) {
      // Cleared so that Esc in a box ends only the edit; freq_options_entry reads the same flag on
      // leaving to choose where to go.
      menu_escaped = false;
      return;
    }
    long double typed = 0;
    if (!decimal_text_value(text.view(), typed)) {
      text = lang_a[43].view();
      continue;
    }
    // The check sees the double that would be stored, not the longer typed value. The setting
    // itself is written only after it passes, so a refused entry leaves the old range intact.
    const int reason = refusal(entry, static_cast<double>(typed));
    if (reason != 0) {
      text = lang_a[reason].view();
      continue;
    }
    value = static_cast<double>(typed);
    return;
  }
}

void switch_box_run(int entry) {
  menu_col = kBoxCol;
  menu_row = static_cast<uint8_t>(box_row(entry));
  uint8_t choice = 1;
  const bool display_box = entry == kDisplaySlot;
  // Copies, because the display box puts its own help topic and section in these globals and must
  // give them back afterwards.
  const FixedText<8> topic = help_topic;
  const uint8_t section = help_section;
  if (display_box) {
    help_forget();
    help_topic = "OPTIHLP";
    help_section = kOptionsHelpSection;
    options_help_allowed = true;
  }
  // The switches chosen end up in option_slots, not in the settings; the caller's
  // switches_write_back carries them over.
  option_menu_run(choice, display_box ? 3 : 1, entry);
  if (display_box) {
    options_help_allowed = false;
    help_forget();
    help_topic = topic;
    help_section = section;
  }
}

void entry_act(int entry) {
  FreqSettings& s = freq_visit.settings;
  menu_col = kBoxCol;
  menu_row = static_cast<uint8_t>(box_row(entry));
  switch (entry) {
    case 1: value_edit(entry, s.omega_lo, 3); break;
    case 2: value_edit(entry, s.omega_hi, 3); break;
    case 3: value_edit(entry, s.m_value, 2); break;
    case 4:
      value_edit(entry, s.n_value, 1);
      // Limits are applied silently after the edit rather than refused: -300 becomes -270, and
      // -0.05 becomes 0, no contour.
      s.n_value = n_value_clamped(s.n_value);
      break;
    default: switch_box_run(entry); break;
  }
}

void options_screen_draw() {
  screen_title_write(kTitleCol, kTitleRow, lang_b[92].view());
  edit_allowed = false;
  key_line_standard();
  // Set on each pass, because entry_act moves the menu position to the box column.
  menu_col = kMenuCol;
  menu_row = kMenuRow;
}

}  // namespace

void freq_options_entry() {
  help_section = 7;
  // F9 gets its own label here and the previous one is put back on leaving; F8 is set to a fixed
  // text instead.
  const FixedText<20> f9_before = label_f9;
  label_f9 = lang_b[44].view().substr(0, kF9LabelRoom);
  label_f8 = lang_a[53].view();
  uint8_t choice = 1;
  for (;;) {
    option_slots_load();
    options_screen_draw();
    // Cleared so that the tests after menu_run see a key of this pass, not one left from a box or
    // the help.
    last_key = 0;
    menu_run(choice, kOptionsEntries);
    if (last_key == kScanAltX) exit_requested = true;
    if (choice == kChoiceMenuClosed) break;
    // Tested before entry_act, so that F1 shows help without also opening the entry under the bar.
    if (last_key == pc::scan::F1) {
      help_show();
      last_key = 0;
      continue;
    }
    entry_act(choice);
    switches_write_back();
    click_zones_clear();
  }
  switches_write_back();
  label_f9 = f9_before;
  label_f8 = lang_a[41].view();
  help_section = 0;
  // Esc goes back to the screen's menu; F10 and Alt+X leave the screen.
  main_choice = menu_escaped && !exit_requested ? 7 : kChoiceMenuClosed;
  // Cleared only after main_choice has been derived from it.
  menu_escaped = false;
}
