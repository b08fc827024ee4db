// Input entry 3: a continuous system typed as its factors, the way a Bode diagram is
// drawn: single factors by a corner frequency, double ones by a natural frequency and a
// damping ratio.
#include <cctype>
#include <cmath>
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

namespace {

using Real = long double;

constexpr int kFrequencyWidth = 7, kFrequencyDecimals = 3;
constexpr int kDampingWidth = 5, kDampingDecimals = 3;
constexpr int kDoubleMarkColumn = 15;
constexpr int kCountRow = 4, kGainColumn = 5, kGainRow = 23;
// Windows of the pole factors, the zero count and the zero factors.
constexpr pc::WindowRect kPoleWindow{5, 6, 70, 15};
constexpr pc::WindowRect kZeroCountWindow{1, 15, 80, 24};
constexpr pc::WindowRect kZeroWindow{5, 17, 70, 24};

void window_open(const pc::WindowRect& w) { pc::window(w.x1, w.y1, w.x2, w.y2); }
void whole_screen() { pc::window(1, 1, 80, 25); }

// The answer to the single-or-double question; the two single letters serve the
// languages of the texts. Every other key is ignored.
char factor_key_wait() {
  for (;;) {
    const char c = pc::readkey();
    if (c == 0) {
      pc::readkey();
      continue;
    }
    const char up = static_cast<char>(std::toupper(static_cast<uint8_t>(c)));
    if (up == 'E' || up == 'S' || up == 'D') return up;
  }
}

// The roots of one list as they are typed: pairs of double factors from entry 1 on,
// single factors' real roots kept apart until the list is complete.
struct FactorRoots {
  RootList pairs{};
  int u = 1;  // next free entry for a pair
  Real reals[5] = {};
  int real_count = 0;

  RootList list() const {
    RootList all = pairs;
    for (int r = 0; r < real_count; ++r) all[u + r] = Complex{static_cast<double>(reals[r]), 0};
    return all;
  }
  int size() const { return u - 1 + real_count; }
};

// The two roots of a double factor with natural frequency w and damping ratio zeta.
void double_factor_roots(Real w, Real zeta, Complex& a, Complex& b) {
  if (std::fabs(zeta) < 1) {
    a = Complex{static_cast<double>(-zeta * w), static_cast<double>(w * std::sqrt(1 - zeta * zeta))};
    b = Complex{a.re, -a.im};
  } else {
    const Real d = w * std::sqrt(zeta * zeta - 1);
    a = Complex{static_cast<double>(-zeta * w + d), 0};
    b = Complex{static_cast<double>(-zeta * w - d), 0};
  }
}

// Factor k of count, added to roots; the factor counts as two roots when double.
// Returns false when a prompt was cancelled.
bool factor_entry(FactorRoots& roots, int& k, int count, bool refused) {
  const int first_row = pc::wherey();
  ++k;
  pc::write(cat("w", std::to_string(k), " = "));
  const int field = pc::wherex();
  if (refused) {
    unreadable_message_show(field + kFrequencyWidth, first_row);
    pc::gotoxy(field, first_row);
  }
  const Real w = real_read_mouse(kFrequencyWidth, kFrequencyDecimals, 0);
  if (edit_cancelled) return false;
  pc::writeln();

  bool double_factor = false;
  if (k < count) {
    pc::write(lang_b[13].view());
    const char key = factor_key_wait();
    pc::write(' ');
    pc::write(key);
    pc::gotoxy(1, pc::wherey());
    pc::clreol();
    double_factor = key == 'D';
  }
  if (!double_factor) {
    roots.reals[roots.real_count++] = -w;
    return true;
  }

  pc::gotoxy(kDoubleMarkColumn, pc::wherey() - 1);
  pc::write("(D)");
  pc::writeln();
  pc::write(cat("   ", lang_b[14].view()));
  const Real zeta = real_read_mouse(kDampingWidth, kDampingDecimals, 0);
  if (edit_cancelled) return false;
  pc::writeln();
  double_factor_roots(w, zeta, roots.pairs[roots.u], roots.pairs[roots.u + 1]);
  roots.u += 2;
  ++k;
  return true;
}

// Steps through the factors of one list; false when cancelled.
bool factor_list_entry(RootList& list, int count) {
  FactorRoots roots;
  bool refused = false;
  for (int k = 0; k < count;) {
    const FactorRoots before = roots;
    const int k_before = k;
    const int first_row = pc::wherey();
    if (!factor_entry(roots, k, count, refused)) return false;
    // Frequencies so large that the polynomial overflows are asked for again.
    refused = !roots_poly_finite(roots.list(), roots.size());
    if (refused) {
      // The rows the factor took, counted before the clearing moves the cursor.
      const int end_row = pc::wherey();
      for (int row = first_row; row < end_row; ++row) {
        pc::gotoxy(1, row);
        pc::clreol();
      }
      pc::gotoxy(1, first_row);
      roots = before;
      k = k_before;
    }
  }
  list = roots.list();
  roots_sort(list);
  return true;
}

void factor_form_fill(bool gain_form_flag) {
  SystemRecord& s = work_system;
  editor_header(false);
  if (edit_cancelled) return;

  pc::gotoxy(1, kCountRow);
  pc::write(cat(lang_b[12].view(), "4", ") : "));
  s.pole_count = count_read();
  if (edit_cancelled) return;
  window_open(kPoleWindow);
  RootList list{};
  if (!factor_list_entry(list, s.pole_count)) return;
  poly_from_roots(list, s.pole_count, s.den);
  s.poles = list;

  window_open(kZeroCountWindow);
  pc::write(cat(lang_b[15].view(), "4", ") : "));
  s.zero_count = count_read();
  if (edit_cancelled) return;
  window_open(kZeroWindow);
  list = RootList{};
  if (!factor_list_entry(list, s.zero_count)) return;
  poly_from_roots(list, s.zero_count, s.num);
  s.zeros = list;

  whole_screen();
  pc::gotoxy(kGainColumn, kGainRow);
  pc::write(gain_form_flag ? lang_b[3].view() : lang_b[4].view());
  gain_entry(gain_form_flag);
  if (edit_cancelled) return;

  confirm_wait();
  analysis_failed = false;
  numerator_scale();
}

}  // namespace

void factor_form_edit(bool gain_form_flag, std::string_view /*title_text: not shown*/) {
  factor_form_fill(gain_form_flag);
  whole_screen();
  if (edit_cancelled) editor_cancel_cleanup();
  editor_end_cleanup();
}
