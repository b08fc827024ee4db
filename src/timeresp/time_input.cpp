// The input signal of the time-response screen: the unit step applied at the entry,
// another input typed in entry 1, and the test that the response transform is strictly
// proper.
#include <string>

#include "lang/language.h"
#include "lang/text_slots.h"
#include "platform/console.h"
#include "platform/fixed_text.h"
#include "platform/keyboard.h"
#include "system/pz_add.h"
#include "system/system_record.h"
#include "timeresp/expansion.h"
#include "timeresp/time_entries.h"
#include "timeresp/time_screen.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"
#include "tui/screen_boxes.h"

InputSignal input_signal;

namespace {

// A system with this many poles takes no input: X would have a sixth.
constexpr int kNoRoomForInput = 5;

// The form's texts, copied from the language file when the screen opens.
FixedText<55> g_form_title, g_pole_prompt, g_zero_prompt;
bool g_five_pole_note = false;
// The input applied is one typed in entry 1, not the default step.
bool g_typed_input = false;

void input_merge(const InputSignal& u) {
  pz_merge(u.poles, u.zeros, u.pole_count, u.zero_count, u.rl_factor, u.bode_factor,
           gain_form_flag);
}

}  // namespace

void input_status_write() {
  pc::gotoxy(1, 22);
  pc::clreol();
  color_title();
  if (g_five_pole_note) {
    pc::write("  5");
    pc::write(text(TextB::input_no_room));
  } else {
    pc::write(text(g_typed_input ? TextB::input_is_typed : TextB::input_is_step));
  }
  color_normal();
}

void input_step_apply() {
  g_form_title = text(TextB::input_form_title);
  g_pole_prompt = text(TextB::input_poles_prompt);
  g_zero_prompt = text(TextB::input_zeros_prompt);
  work_system = current_system;
  input_applied = false;
  input_signal = InputSignal{};
  g_typed_input = false;
  g_five_pole_note = work_system.pole_count >= kNoRoomForInput;
  if (!g_five_pole_note) {
    InputSignal u;
    bool failed = false;
    step_factors(u.poles, u.zeros, work_system.pole_count, u.pole_count, u.zero_count,
                 u.rl_factor, u.bode_factor, failed, work_system.discrete);
    if (!failed) {
      input_signal = u;
      input_merge(input_signal);
      input_applied = true;
    }
  }
}

void input_reapply() {
  work_system = current_system;
  if (input_applied) input_merge(input_signal);
}

bool properness_check() {
  const SystemRecord& x = work_system;
  improper = x.zero_count > x.pole_count || (x.zero_count == x.pole_count && !x.discrete);
  if (!improper) return true;
  pc::window(1, 8, 80, 17);
  color_key_label();
  pc::clrscr();
  pc::gotoxy(1, 4);
  pc::write(text(TextB::improper_transform));
  pc::gotoxy(30, 6);
  color_key_caption();
  pc::write(" OK ");
  color_key_label();
  pc::write(text(TextA::ok_continue));
  click_zone_set(10, 30, 8 + 6 - 1, 4, ZoneKey{kKeyEnter, pc::scan::Enter});
  wait_enter();
  click_zones_clear();
  main_choice = kChoiceMenuClosed;
  pc::window(1, 1, 80, 25);
  color_normal();
  return false;
}

void input_signal_entry() {
  help_section = 1;
  const SystemRecord saved = work_system;
  const bool saved_applied = input_applied;
  const bool saved_expansion = response_expansion_valid();
  // The new input replaces the one applied, it does not come on top of it.
  if (input_applied || saved_expansion) work_system = current_system;
  input_applied = false;
  expansion_invalidate();

  InputSignal u;
  bool failed = false;
  pz_add_form(u.poles, u.zeros, work_system.pole_count, u.pole_count, u.zero_count, u.rl_factor,
              u.bode_factor, failed, gain_form_flag, root_form_flag, true, g_form_title.view(),
              g_pole_prompt.view(), g_zero_prompt.view(), work_system.name,
              work_system.name_column);
  input_merge(u);
  input_applied = true;
  if (edit_cancelled) {
    // Nothing typed counts: the screen goes on with the input it had.
    work_system = saved;
    input_applied = saved_applied;
    if (saved_expansion) response_expansion.expansion_done = true;
    help_topic = "TIMEHLP";
    if (failed) main_choice = kChoiceMenuClosed;
    return;
  }
  help_topic = "TIMEHLP";
  input_signal = u;
  g_five_pole_note = false;
  g_typed_input = true;
  properness_check();
}
