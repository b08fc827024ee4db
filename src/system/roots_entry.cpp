#include "system/roots_entry.h"

#include <cmath>
#include <string>

#include "lang/language.h"
#include "numeric/roots.h"
#include "platform/console.h"
#include "platform/text_cat.h"
#include "system/editor_frame.h"
#include "tui/line_editors.h"
#include "tui/number_output.h"

namespace {

using Real = long double;

constexpr int kFirstField = 24;       // real part or modulus
constexpr int kSecondField = 50;      // imaginary part or angle of a root that may be complex
constexpr int kRealAngleField = 60;   // angle of a root that must be real
constexpr int kRootWidth = 7, kRootDecimals = 3;
// An imaginary part below this share of the real part leaves a real root.
constexpr Real kRealRootShare = 1e-4L;
constexpr char kPiChar = '\xE3';

int root_row(int q, int list_number) { return q + 6 + 11 * (list_number - 1); }

void root_label(int q, int row) {
  pc::gotoxy(1, row);
  pc::clreol();
  pc::write(cat("No. ", std::to_string(q), " :   "));
}

void root_number(double x) { real_write(x, kRootWidth, kRootDecimals, true); }

long double root_value_read(int column, int row) {
  pc::gotoxy(column, row);
  return real_read_mouse(kRootWidth, kRootDecimals, 0);
}

// A root typed in polar form; an angle of (nearly) 0 or π gives a real root.
Complex from_polar(Real m, Real theta) {
  Complex r{polar_re({static_cast<double>(m), static_cast<double>(theta)}),
            polar_im({static_cast<double>(m), static_cast<double>(theta)})};
  if (std::fabs(Real(r.re)) * kRealRootShare > std::fabs(Real(r.im))) r.im = 0;
  return r;
}

// The angle of a root that must be real: anything but 0 or π is put on whichever of the
// two lies on the side of m·cos θ, and the field shows it.
Complex real_polar_root(Real m, int row) {
  pc::write(cat(lang_a[85].view(), "(0 ", lang_a[106].view(), " ", std::string(1, kPiChar), ")"));
  const Real theta = root_value_read(kRealAngleField, row);
  if (edit_cancelled) return {};
  Complex r = from_polar(m, theta);
  if (r.im != 0) {
    pc::gotoxy(kRealAngleField, row);
    pc::clreol();
    if (r.re > 0) {
      r.re = static_cast<double>(m);
      pc::write(" 0");
    } else {
      r.re = static_cast<double>(-m);
      pc::write(cat(" ", std::string(1, kPiChar)));
    }
  }
  r.im = 0;
  return r;
}

// Root q of n: fills list[q] and, for a complex root, list[q + 1]. Returns how many
// entries it filled, 0 when a prompt was cancelled. A refused earlier attempt leaves the
// unreadable message right of the first field.
int root_entry(RootList& list, int q, int n, int list_number, bool polar, bool refused) {
  const int row = root_row(q, list_number);
  root_label(q, row);
  pc::write(polar ? lang_a[84].view() : lang_a[3].view());
  if (refused) unreadable_message_show(kFirstField + kRootWidth, row);
  Real first = root_value_read(kFirstField, row);
  if (edit_cancelled) return 0;
  if (polar && first < 0) {
    first = -first;
    pc::gotoxy(kFirstField, row);
    pc::clreol();
    root_number(static_cast<double>(first));
  }

  const bool must_be_real = q == n || (q > 1 && list[q - 1].im == 0);
  if (must_be_real) {
    list[q] = polar ? real_polar_root(first, row) : Complex{static_cast<double>(first), 0};
    return edit_cancelled ? 0 : 1;
  }

  pc::write(polar ? lang_a[85].view() : lang_a[4].view());
  const Real second = root_value_read(kSecondField, row);
  if (edit_cancelled) return 0;
  Complex r = polar ? from_polar(first, second)
                    : Complex{static_cast<double>(first), static_cast<double>(second)};
  list[q] = r;
  if (r.im == 0) return 1;

  list[q + 1] = Complex{r.re, -r.im};
  root_label(q + 1, root_row(q + 1, list_number));
  if (polar) {
    pc::write(lang_a[84].view());
    root_number(static_cast<double>(first));
    pc::write(lang_a[85].view());
    root_number(static_cast<double>(-second));
  } else {
    pc::write(lang_a[3].view());
    root_number(r.re);
    pc::write(lang_a[4].view());
    root_number(-r.im);
  }
  return 2;
}

}  // namespace

bool roots_poly_finite(const RootList& list, int n) {
  CoeffList c;
  poly_from_roots(list, static_cast<uint8_t>(n), c);
  return coeffs_finite(c);
}

void roots_entry(RootList& list, uint8_t count, int list_number, bool root_form_flag, bool sort) {
  const int n = count;
  if (n > 1) {
    pc::gotoxy(1, root_row(1, list_number) - 1);
    pc::write(lang_b[2].view());
  }
  bool refused = false;
  for (int q = 1; q <= n;) {
    const int filled = root_entry(list, q, n, list_number, root_form_flag, refused);
    if (filled == 0) return;
    // Roots so large that the polynomial overflows are asked for again.
    refused = !roots_poly_finite(list, q + filled - 1);
    if (refused) {
      for (int k = q; k < q + filled; ++k) {
        list[k] = Complex{0, 0};
        pc::gotoxy(1, root_row(k, list_number));
        pc::clreol();
      }
      continue;
    }
    q += filled;
  }
  if (sort) roots_sort(list);
}
