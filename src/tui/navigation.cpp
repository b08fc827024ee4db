/*
 * Copies the navigation globals out as one value and writes them back later.
 */
#include "tui/navigation.h"

#include "tui/main_state.h"

NavigationFlags navigation_save() {
  // Filled by position, so this order must match the fields of NavigationFlags.
  return {main_choice, menu_count, direct_entry, exit_requested, help_requested,
          adopt_saved_system};
}

void navigation_restore(const NavigationFlags& flags) {
  main_choice = flags.main_choice;
  menu_count = flags.menu_count;
  direct_entry = flags.direct_entry;
  exit_requested = flags.exit_requested;
  help_requested = flags.help_requested;
  adopt_saved_system = flags.adopt_saved_system;
}
