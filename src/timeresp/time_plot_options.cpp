// Entry 6 of the time-response screen: the options of the plot, and storing the last
// plotted response as the comparison curve.
#include <memory>

#include "kit/screen_title.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "tui/main_state.h"
#include "system/system_record.h"
#include "timeresp/time_plot.h"
#include "timeresp/time_screen.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kOptionsMenu = 10, kOptionsEntries = 4;
constexpr int kMenuCol = 20, kMenuRow = 10, kBoxCol = 48;
// The first three slots hold one switch each, so this slot is the only one whose box runs with
// three lines.
constexpr int kDisplaySlot = 4;  // the slot with the three display switches

// Fills the slots from the program's flags. options_write_back is the inverse and must keep the
// same slot and value numbers, or a switch would change another flag.
void option_boxes_load() {
  menu_count = kOptionsEntries;
  menu_texts_load(kOptionsMenu, kOptionsEntries);
  option_slots_clear();
  for (int slot = 1; slot <= kOptionsEntries; ++slot) option_slots[slot].slot_has_box = true;
  option_labels_load(16, 1, 1);
  option_labels_load(17, 2, 1);
  option_labels_load(18, 3, 1);
  option_labels_load(6, kDisplaySlot, 3);
  option_slots[1].option_value[1] = store_request;
  option_slots[2].option_value[1] = show_stored;
  option_slots[3].option_value[1] = sticks;
  // This switch is the negation of key_line_mode, and the write-back negates it again.
  option_slots[kDisplaySlot].option_value[1] = !key_line_mode;
  option_slots[kDisplaySlot].option_value[2] = plot_option_4;
  option_slots[kDisplaySlot].option_value[3] = plot_option_5;
}

void options_write_back() {
  store_request = option_slots[1].option_value[1];
  show_stored = option_slots[2].option_value[1];
  sticks = option_slots[3].option_value[1];
  key_line_mode = !option_slots[kDisplaySlot].option_value[1];
  plot_option_4 = option_slots[kDisplaySlot].option_value[2];
  plot_option_5 = option_slots[kDisplaySlot].option_value[3];
  // Runs before any curve_store of this visit. With no curve kept yet, ticking both store and show
  // therefore leaves show_stored off, and the next load of the boxes shows it unticked.
  if (!stored_curve) show_stored = false;
  // Keeps curve_store from copying plot_points when no plot has been drawn in this visit of the
  // screen.
  if (!plot_drawn) store_request = false;
}

void options_menu_draw() {
  menu_col = kMenuCol;
  menu_row = kMenuRow;
  screen_title_write(13, 2, text(TextB::plot_options_title));
  key_line_esc(text(TextA::esc_plot));
  label_f8 = text(TextA::esc_close_box);
  int col = kMenuCol, row = kMenuRow, width = 0;
  enter_button_draw(col, row, width);
  click_zone_set(1, col, row, width, ZoneKey{kKeyEnter, pc::scan::Enter});
}

// The option box of the chosen entry, with the options help inside the display box.
void option_box_run(int entry) {
  // Entries count from 1, so index 0 is only a filler; entry 3 opens its box at row 14.
  static constexpr uint8_t kBoxRow[kOptionsEntries + 1] = {0, 10, 12, 14, 16};
  menu_col = kBoxCol;
  menu_row = kBoxRow[entry];
  uint8_t choice = 1;
  const bool display_box = entry == kDisplaySlot;
  if (display_box) {
    help_forget();
    help_topic = "OPTIHLP";
    help_section = 2;
    options_help_allowed = true;
  }
  option_menu_run(choice, display_box ? 3 : 1, entry);
  if (display_box) {
    // Puts back the help state that time_plot_options set, so F1 in the menu again finds section 6
    // of its own topic.
    options_help_allowed = false;
    help_forget();
    help_topic = "TIMEHLP";
    help_section = 6;
  }
  label_f8 = text(TextA::esc_plot);
}

// Replaces the curve kept before, if there was one; only one is held at a time.
void curve_store() {
  stored_curve = std::make_unique<StoredCurve>();
  stored_curve->curve_discrete = work_system.discrete ? 1 : 0;
  // A discrete curve is later drawn with this count. A continuous one is drawn with kPlotPoints,
  // and its count only limits the stars: 99 gives points 8, 16, ... 96, twelve in all.
  stored_curve->curve_count =
      static_cast<uint16_t>(work_system.discrete ? plot_point_count : kStoredContinuousCount);
  stored_curve->curve_points = plot_points;
}

}  // namespace

// Each outer pass loads the boxes, runs the menu until menu_done, then writes the switches back,
// so a switch refused there appears off on the next pass.
void time_plot_options() {
  help_section = 6;
  label_f8 = text(TextA::esc_plot);
  main_choice = 1;
  while (main_choice != kChoiceMenuClosed) {
    option_boxes_load();
    do {
      options_menu_draw();
      last_key = 0;
      menu_run(main_choice, kOptionsEntries);
      if (last_key == kScanAltX) exit_requested = true;
      if (last_key == pc::scan::F1) {
        help_requested = true;
        help_show();
        last_key = 0;
      } else if (main_choice >= 1 && main_choice <= kOptionsEntries) {
        option_box_run(main_choice);
      }
      click_zones_clear();
    } while (!menu_done);
    options_write_back();
  }
  // Storing waits until the menu is closed, so a request unticked before then copies nothing. The
  // request is cleared afterwards and serves once.
  if (store_request) {
    curve_store();
    store_request = false;
  }
  label_f8 = text(TextA::esc_menu);
  direct_entry = false;
  if (menu_escaped) {
    // Esc leads straight on to the plot.
    main_choice = 5;
    direct_entry = true;
  }
  menu_escaped = false;
  help_section = 0;
}
