/*
 * Copies the menu flags to option values 1 to 5 and back through one table of pointers, so both
 * directions apply the same inversion.
 */
#include "shell/main_options.h"

#include "tui/main_state.h"
#include "tui/menus.h"

namespace {

// Each option: its flag and whether the box shows the flag inverted.
struct OptionFlag {
  bool* flag;
  bool inverted;
};
// Entry 0 is a placeholder: both loops start at 1, so its null pointer is never followed. A true
// gain_form_flag becomes 0, and 0 restores true.
const OptionFlag kOptionFlags[kMainOptionCount + 1] = {
    {nullptr, false},
    {&gain_form_flag, true},
    {&root_form_flag, false},
    {&key_line_mode, true},
    {&plot_option_4, false},
    {&plot_option_5, false},
};

}  // namespace

void options_from_flags() {
  OptionSlot& slot = option_slots[kMainOptionSlot];
  for (int i = 1; i <= kMainOptionCount; ++i)
    slot.option_value[i] = *kOptionFlags[i].flag != kOptionFlags[i].inverted ? 1 : 0;
}

void flags_from_options() {
  const OptionSlot& slot = option_slots[kMainOptionSlot];
  for (int i = 1; i <= kMainOptionCount; ++i)
    *kOptionFlags[i].flag = (slot.option_value[i] != 0) != kOptionFlags[i].inverted;
}
