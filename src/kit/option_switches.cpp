/*
 * Lets the user edit a list of switches by copying them into one option slot, running the menu on
 * it and copying them back in the same order. Values count from 1, and the pointers must not be
 * null.
 */
#include "kit/option_switches.h"

#include <cstdint>

#include "tui/main_state.h"
#include "tui/menus.h"

namespace {

constexpr int kSlot = 1;  // the box's option slot

}  // namespace

void option_switches_run(int group, int col, int row, std::initializer_list<bool*> switches) {
  const int count = static_cast<int>(switches.size());
  option_slots_clear();
  option_slots[kSlot].slot_has_box = true;
  option_labels_load(group, kSlot, count);
  int i = 1;
  for (bool* s : switches) option_slots[kSlot].option_value[i++] = *s;
  menu_col = static_cast<uint8_t>(col);
  menu_row = static_cast<uint8_t>(row);
  uint8_t choice = 1;
  option_menu_run(choice, count, kSlot);
  i = 1;
  for (bool* s : switches) *s = option_slots[kSlot].option_value[i++];
}
