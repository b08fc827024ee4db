#pragma once
#include <cstdint>
#include <functional>

// The menu loop of an analysis screen (a main-menu entry with a menu of its own): the
// screen describes itself, the kit runs the menu, the help, the navigation keys and
// the return to the main loop; the screen writes only its entries.

struct AnalysisScreen {
  uint8_t main_entry = 0;  // the screen's entry in the main menu
  int menu_number = 0;     // its menu in the language file
  int menu_texts = 0;      // texts of that menu to load (may be more than it shows)
  const char* help_topic = "";
  uint8_t menu_col = 19, menu_row = 5;  // top-left corner of the menu box

  // Entries the menu offers now (it may depend on the system); a remembered choice
  // beyond them falls back to entry 1.
  std::function<int()> entry_count;
  // Optional: changes to the loaded menu texts (current_menu) before the menu shows.
  std::function<void()> menu_adjust;
  // Optional: what stands on the screen under the menu; the kit has cleared it and
  // drawn the standard key line.
  std::function<void()> menu_background;
  // Optional: the screen's state for this visit, after the kit's reset. It may end
  // the visit at once by setting main_choice to kChoiceMenuClosed.
  std::function<void()> start;
  // Optional: before an entry runs again after an accepted quick edit; false ends the
  // visit (the new system cannot be analysed).
  std::function<bool()> rerun_allowed;
  // Carries out entry 1..entry_count().
  std::function<void(int)> entry_run;
};

// Runs the screen until its menu is closed or the program is to end. Esc on the menu
// returns to the main menu with the screen's own entry selected.
void analysis_screen_run(const AnalysisScreen& screen);

// Set while an entry is carried out again after an accepted quick edit, so that it
// keeps what it asked for (a range, say) before.
extern bool redraw_after_edit;
