/*
 * Converts five program flags to the values of the main option box and back. Before the way back
 * each case loads the opposite flags, so a flag that flags_from_options fails to write shows up as
 * wrong.
 */
#include "shell/main_options.h"

#include <gtest/gtest.h>

#include "tui/main_state.h"
#include "tui/menus.h"

namespace {

struct Flags {
  bool gain_form, root_form, key_line, plot4, plot5;
};

void flags_set(const Flags& f) {
  gain_form_flag = f.gain_form;
  root_form_flag = f.root_form;
  key_line_mode = f.key_line;
  plot_option_4 = f.plot4;
  plot_option_5 = f.plot5;
}

// Options 1 (Bode gain form) and 3 (key line) are shown the other way round.
TEST(MainOptions, TwoFlagsAreShownInverted) {
  struct Case {
    Flags flags;
    int values[5];
  };
  // Values stand in the order of options 1 to 5. With gain_form and key_line true, both inverted
  // options read 0, so the start-up row is all zeros.
  const Case cases[] = {
      {{true, false, true, false, false}, {0, 0, 0, 0, 0}},  // the start-up state
      {{false, false, true, false, false}, {1, 0, 0, 0, 0}},
      {{true, true, true, false, false}, {0, 1, 0, 0, 0}},
      {{true, false, false, false, false}, {0, 0, 1, 0, 0}},
      {{true, false, true, true, false}, {0, 0, 0, 1, 0}},
      {{true, false, true, false, true}, {0, 0, 0, 0, 1}},
      {{false, true, false, true, true}, {1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    flags_set(c.flags);
    options_from_flags();
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(option_slots[kMainOptionSlot].option_value[i], c.values[i - 1]) << "option " << i;
    // And back: a fresh start from the opposite flags ends where it began.
    flags_set({!c.flags.gain_form, !c.flags.root_form, !c.flags.key_line, !c.flags.plot4,
               !c.flags.plot5});
    flags_from_options();
    EXPECT_EQ(gain_form_flag, c.flags.gain_form);
    EXPECT_EQ(root_form_flag, c.flags.root_form);
    EXPECT_EQ(key_line_mode, c.flags.key_line);
    EXPECT_EQ(plot_option_4, c.flags.plot4);
    EXPECT_EQ(plot_option_5, c.flags.plot5);
  }
  // The flags are shared, so the start-up state is put back for tests that run later.
  flags_set({true, false, true, false, false});
}

}  // namespace
