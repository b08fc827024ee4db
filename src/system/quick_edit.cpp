// The quick edit of the current system from an analysis screen.
#include "system/quick_edit.h"

#include <string>

#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/gtext.h"
#include "graphics/plot_windows.h"
#include "graphics/regions.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "tui/main_state.h"
#include "system/quick_edit_parts.h"
#include "system/quick_window.h"
#include "system/system_accept.h"
#include "system/system_record.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"
#include "tui/screen_boxes.h"

uint8_t quick_edit_col = 1, quick_edit_row = 1;
uint8_t quick_edit_right = 45, quick_edit_bottom = 9;
bool redo_wait = false;

namespace {

// The plot window over the key-line strip in graphics mode, and the saved set of click
// zones that keeps the calling screen's zones meanwhile.
constexpr int kKeyStripWindow = 12;
constexpr int kZoneSet = 5;
constexpr int kKeyLineRow = 25, kEscZoneWidth = 8;

// The key-line strip: text row 25, or on the graphics screen the pixel rows from the
// one above row 25 to the bottom.
class KeyStrip {
 public:
  void save() {
    if (graphics_active) {
      window_reset(kKeyStripWindow, 0, (kKeyLineRow - 1) * row_pitch_px() - 1,
                   graphics_max_column, graphics_max_y);
      region_store(kKeyStripWindow);
    } else {
      area_save(1, kKeyLineRow, 80, kKeyLineRow, saved_);
    }
  }
  void restore() {
    if (graphics_active)
      region_restore(-kKeyStripWindow, 0, 0);
    else
      area_restore(saved_, 1, kKeyLineRow);
  }

 private:
  SavedArea saved_;
};

}  // namespace

void quick_key_line_zone() {
  click_zone_set(1, 1, kKeyLineRow, kEscZoneWidth, ZoneKey{kKeyEsc, pc::scan::Esc});
}

void quick_key_line_draw() {
  gtext_goto(1, kKeyLineRow);
  color_key_label();
  gtext_clear_eol();
  color_key_caption();
  pc::write("Esc");
  color_key_label();
  pc::write(label_esc_short.view());
  pc::write(" \xB3 ");
  pc::write(text(TextB::quick_edit_keys).substr(0, 68));
  quick_key_line_zone();
}

void quick_key_wait(bool single_key, int max_length) {
  const NavigationFlags saved = navigation_save();
  screen_key_wait(single_key, max_length);
  navigation_restore(saved);
}

void quick_edit() {
  const WholeScreen whole;
  click_zones_save(kZoneSet);
  click_zones_clear();
  KeyStrip strip;
  strip.save();
  quick_key_line_draw();

  work_system = current_system;
  int right = 0, bottom = 0;
  quick_editor(analysis_failed, gain_form_flag, root_form_flag, quick_edit_col, quick_edit_row,
               right, bottom, adopt_saved_system);
  quick_edit_right = static_cast<uint8_t>(right);
  quick_edit_bottom = static_cast<uint8_t>(bottom);

  redo_wait = true;
  if (last_char == kKeyEsc) adopt_saved_system = false;
  if (adopt_saved_system) {
    if (analysis_failed) {
      system_accept_as_is();
    } else {
      system_accept();
    }
  } else {
    // A new name alone renames the current system without replacing it.
    current_system.name = work_system.name;
    current_system.name_column = work_system.name_column;
  }

  strip.restore();
  click_zones_clear();
  click_zones_restore(kZoneSet);
}
