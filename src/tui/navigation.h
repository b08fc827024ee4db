#pragma once
#include <cstdint>

// The values of main_choice beyond the entries of a menu, and the navigation flags as
// one group for the waits that must leave them as they found them.

// The main loop ends the program.
constexpr uint8_t kChoiceEndProgram = 10;
// The menu was closed (Esc, F10, Alt+X): a screen ends, the main loop shows its menu.
constexpr uint8_t kChoiceMenuClosed = 11;

struct NavigationFlags {
  uint8_t main_choice = 1;
  uint8_t menu_count = 0;
  bool direct_entry = false;
  bool exit_requested = false;
  bool help_requested = false;
  bool adopt_saved_system = false;
};

NavigationFlags navigation_save();
void navigation_restore(const NavigationFlags& flags);
