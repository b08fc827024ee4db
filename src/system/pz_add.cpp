#include "system/pz_add.h"

#include "lang/language.h"
#include "platform/console.h"
#include "platform/text_cat.h"
#include "system/editor_frame.h"
#include "system/input_menu.h"
#include "system/roots_entry.h"
#include "system/system_record.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace {

// Where the form writes.
constexpr int kTitleColumn = 22;
constexpr int kPolePromptRow = 3, kZeroPromptRow = 14;

// A count typed at a prompt; false when the form was cancelled there.
bool count_read(int row, std::string_view prompt, long& count) {
  pc::gotoxy(1, row);
  pc::write(prompt);
  count = integer_read_mouse();
  return !edit_cancelled;
}

// Reads the roots of one list into to (in the order typed); false when cancelled.
bool roots_read(RootList& to, long count, int list_number, bool root_form_flag) {
  to = RootList{};
  if (count > 0) roots_entry(to, static_cast<uint8_t>(count), list_number, root_form_flag, false);
  return !edit_cancelled;
}

// The steps of the form up to its confirmation; false when it stopped on a cancellation.
bool form_fill(RootList& add_poles, RootList& add_zeros, uint8_t pole_count, uint8_t& n_add,
               uint8_t& m_add, double& rl_factor, double& bode_factor, bool& failed,
               bool gain_form_flag, bool root_form_flag, std::string_view pole_prompt,
               std::string_view zero_prompt) {
  long n = 0, m = 0;
  if (!count_read(kPolePromptRow, pole_prompt, n)) return false;
  if (n + pole_count > kMaxPolesAdded) {
    pz_limit_message(lang_b[9].view(), kMaxPolesAdded, failed);
    edit_cancelled = true;
    return true;  // the confirmation still follows
  }
  n_add = static_cast<uint8_t>(n);
  // The poles are typed into the second list and then moved over.
  if (!roots_read(add_zeros, n, 1, root_form_flag)) return false;
  add_poles = add_zeros;
  add_zeros = RootList{};

  if (!count_read(kZeroPromptRow, zero_prompt, m)) return false;
  // A system holds as many zeros as the form editors take (four), though the root list
  // has room for a fifth: that one is the input's.
  if (m + work_system.zero_count > kMaxZerosAdded) {
    // No text of its own: the zeros' heading and "≤" say it in every language.
    pz_limit_message(cat(lang_a[9].view(), " \xF3 "), kMaxZerosAdded, failed);
    edit_cancelled = true;
    return true;
  }
  m_add = static_cast<uint8_t>(m);
  if (!roots_read(add_zeros, m, 2, root_form_flag)) return false;

  pc::gotoxy(1, pc::wherey() + 2);
  const bool bode = gain_form_flag && !current_system.discrete;
  pc::write(lang_b[bode ? 3 : 4].view());
  // A factor that would make a gain too large for the record is asked for again.
  const long double gain = bode ? work_system.bode_gain : work_system.root_locus_gain;
  const double factor = static_cast<double>(checked_real_read(8, 4, [gain](long double f) {
    return finite_double(f) && finite_double(f * gain);
  }));
  (bode ? bode_factor : rl_factor) = factor;
  return !edit_cancelled;
}

}  // namespace

void pz_add_form(RootList& add_poles, RootList& add_zeros, uint8_t pole_count, uint8_t& n_add,
                 uint8_t& m_add, double& rl_factor, double& bode_factor, bool& failed,
                 bool gain_form_flag, bool root_form_flag, bool skip_name, std::string_view title,
                 std::string_view pole_prompt, std::string_view zero_prompt, FixedText<20>& name,
                 uint8_t& name_column) {
  pc::window(1, 1, 80, 25);
  pc::clrscr();
  cursor_on();
  edit_cancelled = false;
  esc_cancels = true;
  pc::gotoxy(kTitleColumn, 1);
  pc::write(title);
  failed = false;
  n_add = m_add = 0;
  add_zeros = RootList{};
  if (!skip_name) name_entry(name, name_column);
  if (!edit_cancelled) {
    help_enabled = true;
    key_line_edit();
    if (form_fill(add_poles, add_zeros, pole_count, n_add, m_add, rl_factor, bode_factor, failed,
                  gain_form_flag, root_form_flag, pole_prompt, zero_prompt))
      confirm_wait();
  }

  if (edit_cancelled) {
    n_add = m_add = 0;
    add_poles = RootList{};
    add_zeros = RootList{};
    rl_factor = bode_factor = 1.0;
  }
  editor_end_cleanup();
}

void pz_add_entry() {
  work_system = current_system;
  RootList add_poles{}, add_zeros{};
  uint8_t n_add = 0, m_add = 0;
  double rl_factor = 1.0, bode_factor = 1.0;
  bool failed = false;
  pz_add_form(add_poles, add_zeros, work_system.pole_count, n_add, m_add, rl_factor, bode_factor,
              failed, gain_form_flag, root_form_flag, false, lang_b[31].view(),
              lang_b[32].view(), lang_b[33].view(), work_system.name, work_system.name_column);
  if (failed) analysis_failed = true;
  pz_merge(add_poles, add_zeros, n_add, m_add, rl_factor, bode_factor, gain_form_flag);
}
