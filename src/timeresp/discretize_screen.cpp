// Entry 7 of the time-response screen: the z-transform of the sampled response with
// its poles, zeros, numerator and gains, and on request the adoption of its discrete
// step-invariant equivalent as the current system.
#include <cmath>
#include <string>

#include "kit/system_adopt.h"
#include "kit/screen_title.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pascal_format.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "tui/main_state.h"
#include "platform/text_cat.h"
#include "system/root_failure.h"
#include "system/editor_frame.h"
#include "system/pz_add.h"
#include "system/system_record.h"
#include "timeresp/discretize.h"
#include "timeresp/expansion.h"
#include "timeresp/time_entries.h"
#include "timeresp/time_screen.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"
#include "tui/number_output.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kZeroColumn = 41, kListTopRow = 6;
constexpr int kSampleTimeWidth = 6, kSampleTimeDecimals = 4;

std::string fx(double x) { return fixed_text(x, 7, 4); }

// A root as "re + j im" (or "re - j |im|"), or its real part alone.
std::string root_text(Complex r, bool complex_form) {
  if (!complex_form) return fx(r.re);
  return cat(fx(r.re), r.im < 0 ? " - j " : " + j ", fx(std::fabs(r.im)));
}

void key_line_draw() {
  pc::gotoxy(1, 25);
  color_key_label();
  pc::clreol();
  pc::gotoxy(20, 25);
  color_key_caption();
  pc::write("Esc");
  color_key_label();
  pc::write(text(TextA::esc_back));
  click_zone_set(2, 20, 25, 8, ZoneKey{kKeyEsc, pc::scan::Esc});
  key_item_draw(false, 3, 35, 8, "F1", pc::scan::F1, label_f1.view());
  key_item_draw(false, 10, 70, 10, "Alt+X", kScanAltX, "-Exit");
  color_normal();
}

void poles_write(const SampledResponse& s, int complex_count) {
  pc::gotoxy(1, 5);
  color_bright();
  pc::writeln(text(TextA::poles_heading));
  color_normal();
  for (int j = 1; j <= s.pole_count; ++j) {
    pc::gotoxy(1, kListTopRow + j - 1);
    pc::write(root_text(s.poles[j], j <= complex_count));
  }
}

// N as up to five terms "± |c| z" with the powers of z above them (z·N is the
// numerator of X(z)).
void numerator_write(const SampledResponse& s) {
  pc::gotoxy(1, 15);
  color_bright();
  pc::write(text(TextA::numerator_heading));
  color_normal();
  int d = 4;
  while (d > 0 && std::fabs(s.num[d]) < kCoeffVanish) --d;
  for (int j = d; j >= 0; --j) {
    const int q = d - j;
    pc::gotoxy(13 * q + 12, 16);
    pc::write(pc::format_integer(j + 1));
    pc::gotoxy(13 * q + 1, 17);
    pc::write(cat(s.num[j] >= 0 ? "+" : "-", " ", fx(std::fabs(s.num[j])), " z  "));
  }
}

void zeros_and_gains_write(const SampledResponse& s) {
  pc::gotoxy(kZeroColumn, 5);
  color_bright();
  pc::writeln(text(TextA::zeros_heading));
  color_normal();
  for (int i = 1; i <= s.zero_count; ++i) {
    pc::gotoxy(kZeroColumn, i + 5);
    pc::write(root_text(s.zeros[i], s.zeros[i].im != 0));
  }
  color_bright();
  pc::gotoxy(1, 21);
  pc::write("Kpn = ");
  real_print(8, s.kpn);
  pc::gotoxy(1, 22);
  pc::write("  K = ");
  real_print(8, s.k);
  color_normal();
}

bool adoption_asked() {
  pc::gotoxy(1, 23);
  color_bright();
  pc::write(text(TextB::adopt_discrete));
  color_normal();
  const int col = pc::wherex(), row = pc::wherey();
  click_zone_set(8, col - 4, row, 1, ZoneKey{'Y', pc::key_for_char('Y').scan});
  click_zone_set(9, col - 2, row, 1, ZoneKey{'N', pc::key_for_char('N').scan});
  const bool yes = choice_read_mouse("YesNo");
  pc::gotoxy(1, 23);
  pc::clreol();
  return yes && !edit_cancelled;
}

// The discrete system named and shown, then made the current one; the screen goes on
// with its step response.
void adopt(const SampledResponse& s, double T) {
  if (!step_equivalent(s, T, work_system)) {
    pc::gotoxy(1, 23);
    color_bright();
    pc::write(text(TextB::not_a_step_response));
    color_normal();
    return;
  }
  input_applied = false;
  expansion_invalidate();
  system_adopt_named();
  input_step_apply();
}

// The discretization itself; false when it ended before anything was shown to look at.
bool time_discretize() {
  help_enabled = true;
  const bool esc_before = esc_cancels;
  esc_cancels = true;
  edit_cancelled = false;
  cursor_on();
  bool shown = false;
  pc::gotoxy(5, 3);
  color_bright();
  pc::write(text(TextB::sample_time_prompt));
  color_normal();
  // T = 0 would put every z-pole at 1 and leave a zero numerator: nothing a user could
  // adopt in place of the system, so it is asked for again. A negative T counts as |T|.
  const double typed = static_cast<double>(
      checked_real_read(kSampleTimeWidth, kSampleTimeDecimals, [](long double t) { return t != 0; }));
  if (!edit_cancelled) {
    work_system.sample_time = typed;
    const double T = std::fabs(typed);
    SampledResponse s;
    sampled_poles(response_expansion, T, s);
    sampled_numerator(response_expansion, T, s);
    poles_write(s, response_expansion.complex_count);
    numerator_write(s);
    sampled_zeros_and_gains(s);
    if (s.roots_failed) {
      root_failure_box();
    } else {
      zeros_and_gains_write(s);
      if (adoption_asked()) adopt(s, T);
      shown = true;
    }
  }
  cursor_off();
  help_enabled = false;
  esc_cancels = esc_before;
  return shown;
}

}  // namespace

bool time_discretize_entry() {
  help_section = 7;
  edit_allowed = false;
  screen_title_write(23, 1, text(TextB::discretize_title));
  key_line_draw();
  const bool shown = time_discretize();
  click_zones_clear();
  if (exit_requested) main_choice = kChoiceMenuClosed;
  return shown && main_choice != kChoiceMenuClosed;
}
