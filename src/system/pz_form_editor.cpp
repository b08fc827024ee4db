// Input entry 1: a system typed as its poles, zeros and one gain.
#include <string>

#include "lang/language.h"
#include "numeric/roots.h"
#include "platform/console.h"
#include "platform/text_cat.h"
#include "system/editor_frame.h"
#include "system/input_menu.h"
#include "system/roots_entry.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/navigation.h"

namespace {

constexpr int kPoleCountRow = 3, kZeroCountRow = 14;

// Reads count and roots of one list into the record's list and polynomial (monic).
void root_list_entry(uint8_t& count, RootList& roots, CoeffList& poly, int list_number,
                     bool root_form_flag) {
  // The count goes into the record before the cancel test, so a cancelled entry can leave a new
  // count beside the old roots and polynomial.
  count = count_read();
  if (edit_cancelled) return;
  // Starting from an empty list means that a count of 0 clears the record's earlier roots instead
  // of keeping them.
  RootList list{};
  if (count > 0) {
    roots_entry(list, count, list_number, root_form_flag);
    if (edit_cancelled) return;
  }
  // Runs for a count of 0 as well, so the polynomial of the system held before never survives.
  poly_from_roots(list, count, poly);
  roots = list;
}

// Each step returns at once when edit_cancelled is set, which can leave work_system partly filled;
// pz_form_edit does the cleaning up.
void pz_form_fill(bool gain_form_flag, bool root_form_flag, std::string_view zero_prompt_suffix) {
  SystemRecord& s = work_system;
  editor_header(true);
  if (edit_cancelled) return;

  pc::gotoxy(1, kPoleCountRow);
  pc::write(cat(lang_b[1].view(), "4", "): "));
  root_list_entry(s.pole_count, s.poles, s.den, 1, root_form_flag);
  if (edit_cancelled) return;

  pc::gotoxy(1, kZeroCountRow);
  pc::write(cat(lang_a[5].view(), zero_prompt_suffix, ": "));
  root_list_entry(s.zero_count, s.zeros, s.num, 2, root_form_flag);
  if (edit_cancelled) return;

  // A discrete system is asked for the other gain even when gain_form_flag is set.
  const bool bode_form = gain_form_flag && !s.discrete;
  pc::writeln();
  pc::writeln();
  pc::write(bode_form ? lang_b[3].view() : lang_b[4].view());
  gain_entry(bode_form);
  if (edit_cancelled) return;

  if (s.discrete) {
    pc::writeln();
    pc::write(lang_b[65].view());
    s.sample_time = sample_time_read();
    if (edit_cancelled) return;
  }

  confirm_wait();
  analysis_failed = false;
  // Comes last because both polynomials and the gain must have been entered by now.
  numerator_scale();
}

}  // namespace

void pz_form_edit(bool gain_form_flag, bool root_form_flag, std::string_view zero_prompt_suffix) {
  pz_form_fill(gain_form_flag, root_form_flag, zero_prompt_suffix);
  if (edit_cancelled) editor_cancel_cleanup();
  if (exit_requested) input_menu_choice = kChoiceMenuClosed;
  editor_end_cleanup();
}
