// Input entry 2: a system typed as the coefficients of its two polynomials, highest
// power first; the roots are found afterwards.
#include <string>

#include "lang/language.h"
#include "numeric/roots.h"
#include "platform/console.h"
#include "platform/text_cat.h"
#include "system/editor_frame.h"
#include "system/input_menu.h"
#include "system/root_failure.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"

namespace {

constexpr int kCoeffWidth = 8, kCoeffDecimals = 4;
constexpr int kHeadingRow = 4, kCountRow = 6, kFirstCoeffRow = 9;
constexpr int kNoteColumn = 18, kNoteRow = 19, kTitleRow = 21;
// The numerator half of the screen.
constexpr int kRightLeft = 40, kRightTop = 4, kRightRight = 80, kRightBottom = 18;

void whole_screen() { pc::window(1, 1, 80, 25); }

// Rows "  a<k> = " (or b) for k = degree down to 0, each read into c[k].
void coefficients_read(CoeffList& c, int degree, char letter) {
  for (int k = degree; k >= 0; --k) {
    pc::write(cat("  ", std::string(1, letter), std::to_string(k), " = "));
    c[k] = static_cast<double>(real_read_mouse(kCoeffWidth, kCoeffDecimals, 0));
    if (edit_cancelled) return;
    pc::writeln();
  }
}

void coeff_form_fill(std::string_view title_text) {
  SystemRecord& s = work_system;
  editor_header(true);
  if (edit_cancelled) return;
  // Nothing of an earlier system may survive a conversion that stops half-way.
  s.den = CoeffList{};
  s.num = CoeffList{};
  s.poles = RootList{};
  s.zeros = RootList{};
  s.root_locus_gain = 1.0;

  pc::gotoxy(1, kHeadingRow);
  pc::write(lang_a[6].view());
  pc::writeln();
  pc::writeln();
  pc::write(cat(lang_b[5].view(), lang_a[121].view(), "4", ") : "));
  s.pole_count = count_read();
  if (edit_cancelled) return;
  pc::gotoxy(1, kCountRow);
  pc::write(cat(lang_b[5].view(), ": "));
  pc::clreol();
  pc::write(std::to_string(s.pole_count));
  pc::writeln();
  pc::writeln();
  pc::write(lang_a[120].view());
  pc::gotoxy(kNoteColumn, kNoteRow);
  pc::write(lang_b[7].view());
  // A denominator of zeros only has no roots and no response: it is typed again.
  for (;;) {
    pc::gotoxy(1, kFirstCoeffRow);
    coefficients_read(s.den, s.pole_count, 'a');
    if (edit_cancelled) return;
    if (!coeffs_all_zero(s.den)) break;
    zero_denominator_box();
  }

  pc::gotoxy(1, kTitleRow);
  pc::write(title_text);
  pc::window(kRightLeft, kRightTop, kRightRight, kRightBottom);
  pc::write(lang_a[7].view());
  pc::writeln();
  pc::writeln();
  pc::write(cat(lang_b[6].view(), ": "));
  s.zero_count = count_read();
  if (edit_cancelled) return;
  pc::writeln();
  pc::writeln();
  pc::write(lang_a[120].view());
  pc::writeln();
  coefficients_read(s.num, s.zero_count, 'b');
  if (edit_cancelled) return;

  whole_screen();
  if (s.discrete) {
    pc::gotoxy(1, kTitleRow);
    pc::clreol();
    pc::write(lang_b[65].view());
    s.sample_time = sample_time_read();
    if (edit_cancelled) return;
  }

  poly_to_pole_zero(s.poles, s.zeros, s.pole_count, s.zero_count, s.den, s.num,
                    s.root_locus_gain, s.bode_gain, analysis_failed);
  // Coefficients so far apart that the roots or the rebuilt polynomials overflow cannot
  // become a system: the message says the roots were not found, and nothing is taken.
  if (!record_finite(s)) {
    if (!analysis_failed) root_failure_box();
    analysis_failed = true;
    edit_cancelled = true;
    return;
  }
  confirm_wait();
}

}  // namespace

void coeff_form_edit(std::string_view title_text) {
  coeff_form_fill(title_text);
  if (edit_cancelled) {
    editor_cancel_cleanup();
    whole_screen();
  }
  editor_end_cleanup();
}
