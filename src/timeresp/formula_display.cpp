// Entries 2 and 3 of the time-response screen: the partial fractions of the response
// transform, and the closed-form time function, laid out as text.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kit/screen_title.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/keyboard.h"
#include "platform/pascal_format.h"
#include "lang/language.h"
#include "lang/text_slots.h"
#include "platform/text_cat.h"
#include "timeresp/expansion.h"
#include "timeresp/time_entries.h"
#include "timeresp/time_screen.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/mouse_zones.h"
#include "tui/number_output.h"
#include "tui/screen_boxes.h"

namespace {

// Terms whose exponent is smaller than this in size are written without exp(...).
constexpr double kUndamped = 0.004;
// A coefficient below this in size shows as 0.000 with three decimals: the term is left
// out rather than written as a zero or as rounding noise.
constexpr double kShownZero = 0.0005;
// A frequency below this shows as 0.00 with two decimals; one that is not 0 is written
// in the exponent form instead, so that its sine does not read as sin(0).
constexpr double kShownZeroRate = 0.005;
// The base row of a real row at which the partial fractions continue on a new page,
// and the rows the page turn takes back.
constexpr int kPageTurnRow = 30, kPageRows = 24;

const std::string kBar23(23, '\xC4');           // fraction bar of a complex pair
const std::string kBar13 = " " + std::string(13, '\xC4');  // of a real term
constexpr const char* kEpsilon = "}\xEE(t)";   // }ε(t): the response starts at t = 0
constexpr const char* kDelta = "\xEB";         // δ

void put(int col, int row, const std::string& text) {
  pc::gotoxy(col, row);
  pc::write(text);
}

// Numbers of the partial fractions, in the program's fixed-point format.
std::string pf_num(double x, int decimals) { return real_write_text(x, 6, decimals, false); }
// Numbers of the formula, written as plain reals.
std::string fx_num(double x, int decimals) { return fixed_text(x, 6, decimals); }
bool shown(double coefficient) { return std::fabs(coefficient) >= kShownZero; }
std::string rate_num(double x) {
  return x != 0 && std::fabs(x) < kShownZeroRate ? real_format(x, 6) : fx_num(x, 2);
}

const char* sign_of(double x) { return x < 0 ? "-" : "+"; }
// The sign in (v - p): minus for a pole on the positive side.
const char* pole_sign(double p) { return p > 0 ? "-" : "+"; }

void pf_title() {
  screen_title_write(18, 1, response_expansion.discrete ? text(TextB::fractions_title_discrete) : text(TextB::fractions_title));
}

// The rest of the fractions on a page of their own.
void page_turn() {
  if (ms_present) {
    pc::gotoxy(1, 25);
    color_key_label();
    pc::write(text(TextB::next_page));
    color_normal();
  }
  key_or_click_take();
  pf_title();
  put(1, 2, std::string(text(TextA::fractions_continued)));
}

// 2·Re R·(v - σ)/((v - σ)² + ω²) - 2·Im R·ω/((v - σ)² + ω²) on rows 3i to 3i + 3.
void complex_pair_block(int i, char v, bool last_term) {
  const ResponseExpansion& ex = response_expansion;
  const Complex p = ex.poles[i], R = ex.residues[i];
  const std::string s_abs = pf_num(std::fabs(p.re), 2), w_abs = pf_num(std::fabs(p.im), 2);
  const std::string shift = cat(std::string(1, v), " ", pole_sign(p.re), " ", s_abs);
  put(24, 3 * i, cat(shift, std::string(24, ' '), w_abs));
  put(11, 3 * i + 1,
      cat(sign_of(R.re), pf_num(std::fabs(2 * R.re), 3), kBar23, "  ",
          R.im * p.im > 0 ? "-" : "+", " ", pf_num(std::fabs(2 * R.im), 3), kBar23));
  put(30, 3 * i + 2, "2         2                       2         2");
  const std::string square = cat("(", shift, ")  + ", w_abs);
  put(18, 3 * i + 3, cat(square, "            ", square));
  if (last_term) put(75, 3 * i + 1, "]");
}

// The non-zero terms r_F/(v - p)^F of real row i side by side, on rows K - 3 to K.
void real_row_block(int i, int K, char v, bool last_row) {
  const ResponseExpansion& ex = response_expansion;
  const double p = ex.real_poles[i];
  const RealTerms& r = ex.real_terms[i];
  const std::string denominator = cat("(", std::string(1, v), " ", pole_sign(p), " ",
                                      pf_num(std::fabs(p), 2), ")");
  int q = 0;
  for (int f = 1; f <= kMaxRealMultiplicity; ++f) {
    if (r[f] == 0) continue;
    put(17 * q + 17, K - 3, pf_num(std::fabs(r[f]), 3));
    put(17 * q + 11, K - 2, cat(" ", sign_of(r[f]), kBar13));
    put(17 * q + 26, K - 1, pc::format_integer(f));
    put(17 * q + 14, K, denominator);
    ++q;
  }
  if (last_row) put(17 * q + 11, K - 2, "]");
}

// A superscript waiting to be written one row above the formula.
struct Exponent {
  int col;
  int power;
};

// One complex pair of x(t): 2·e^(σt)·(Re R cos ωt - Im R sin ωt); empty when neither
// term shows. The first term of the formula has no plus sign.
std::string pair_term(int i, bool first) {
  const ResponseExpansion& ex = response_expansion;
  const Complex p = ex.poles[i], R = ex.residues[i];
  double omega = p.im, sigma = p.re;
  if (ex.discrete) {
    // At the sampling instants t = kT the powers of p are exponentials of t.
    omega = cx_arg(p) / ex.sample_time;
    sigma = std::log(cx_abs(p)) / ex.sample_time;
  }
  const std::string wt = cat("(", rate_num(std::fabs(omega)), "t)");
  std::string terms;
  auto add = [&](bool minus, double amplitude, const char* function) {
    terms += (first && terms.empty() && !minus) ? "   " : (minus ? " - " : " + ");
    terms += cat(fx_num(std::fabs(amplitude), 3), " ", function, wt);
  };
  if (shown(2 * R.re)) add(R.re < 0, 2 * R.re, "cos");
  if (shown(2 * R.im)) add(R.im * omega > 0, 2 * R.im, "sin");
  if (terms.empty()) return terms;
  if (std::fabs(sigma) <= kUndamped) return terms;
  return cat("[", terms, " ]exp(", fx_num(sigma, 2), "t)");
}

// Coefficients of t, t² and t³ of a real row (of the pulses at T, 2T and 3T for a
// discrete pole at the origin).
void power_coefficients(const ResponseExpansion& ex, int i, bool at_origin, double W[5]) {
  const RealTerms& r = ex.real_terms[i];
  for (int f = 0; f <= 4; ++f) W[f] = 0;
  if (r[2] == 0 && r[3] == 0 && r[4] == 0) return;
  if (!ex.discrete) {
    for (int f = 2; f <= 4; ++f) W[f] = r[f] / factorial(f - 1);
  } else if (at_origin) {
    for (int f = 2; f <= 4; ++f) W[f] = r[f];
  } else {
    // The coefficients of k, k² and k³ (as the response at a sample has them) over
    // T, T² and T³.
    const SamplePowers a = sample_powers(r, ex.real_poles[i]);
    const long double T = ex.sample_time;
    W[2] = static_cast<double>(a.a1 / T);
    W[3] = static_cast<double>(a.a2 / (T * T));
    W[4] = static_cast<double>(a.a3 / (T * T * T));
  }
}

// One real row of x(t) written from column 11 of row; its exponents are collected.
// Empty when no term of the row shows (a pole that a zero cancels, for one).
std::string real_term(int i, std::vector<Exponent>& exponents) {
  const ResponseExpansion& ex = response_expansion;
  const double p = ex.real_poles[i];
  const RealTerms& r = ex.real_terms[i];
  const double T = ex.sample_time;
  const bool at_origin = ex.discrete && pole_at_origin(std::fabs(p));
  double W[5];
  power_coefficients(ex, i, at_origin, W);
  const double sigma = !ex.discrete ? p : (at_origin ? 0 : std::log(std::fabs(p)) / T);
  const bool damped = std::fabs(sigma) > kUndamped && !at_origin;
  // A negative discrete pole alternates in sign from sample to sample, damped or not.
  const bool alternating = ex.discrete && !at_origin && p < 0;

  std::string terms;
  if (shown(r[1]))
    terms += cat(" ", sign_of(r[1]), " ", fx_num(std::fabs(r[1]), 3), at_origin ? cat("*", kDelta, "(t)") : "");
  for (int f = 2; f <= 4; ++f) {
    if (!shown(W[f])) continue;
    terms += cat(" ", sign_of(W[f]), " ", fx_num(std::fabs(W[f]), 3));
    if (at_origin) {
      terms += cat("*", kDelta, "(t-", fixed_text((f - 1) * T, 6, 3), ")");
    } else {
      terms += "t";
      // The row starts with one character ("[" or a blank) before the terms.
      if (f >= 3) exponents.push_back({12 + static_cast<int>(terms.size()), f - 1});
    }
  }
  if (terms.empty()) return terms;
  const bool bracketed = alternating || (ex.discrete ? damped : std::fabs(p) > kUndamped);
  std::string s = cat(bracketed ? "[" : " ", terms);
  if (alternating) {
    s += cat(" ]cos(", fx_num(std::numbers::pi / T, 2), "t)");
    if (damped) s += cat(" * exp(", fx_num(sigma, 2), "t)");
  } else if (ex.discrete && damped) {
    s += cat(" ]exp(", fx_num(sigma, 2), "t)");
  } else if (!ex.discrete && std::fabs(p) > kUndamped) {
    s += cat(" ]exp(", fx_num(p, 2), "t)");
  }
  return s;
}

}  // namespace

void partial_fractions_show() {
  help_section = 2;
  last_display = 2;
  const ResponseExpansion& ex = response_expansion;
  const char v = ex.discrete ? 'z' : 's';
  const int nc = ex.complex_count, rows = ex.complex_count + ex.group_count;
  pf_title();
  put(1, 4, ex.discrete ? "X(z) = z*[" : "X(s)  =  [");
  for (int i = 1; i < nc; i += 2) complex_pair_block(i, v, i + 1 == rows);
  bool turned = false;
  for (int i = nc + 1; i <= rows; ++i) {
    int base = 6 * i - 3 * nc;
    if (base >= kPageTurnRow && !turned) {
      page_turn();
      turned = true;
    }
    if (turned) base -= kPageRows;
    real_row_block(i, base, v, i == rows);
  }
}

void time_formula_show() {
  help_section = 3;
  last_display = 3;
  const ResponseExpansion& ex = response_expansion;
  const int nc = ex.complex_count, rows = ex.complex_count + ex.group_count;
  screen_title_write(18, 1, text(TextB::formula_title));
  put(1, 4, "x(t)  =  {");
  struct Line {
    std::string text;
    std::vector<Exponent> exponents;
  };
  std::vector<Line> lines;
  for (int i = 1; i < nc; i += 2) {
    std::string s = pair_term(i, lines.empty());
    if (!s.empty()) lines.push_back({std::move(s), {}});
  }
  for (int i = nc + 1; i <= rows; ++i) {
    Line line;
    line.text = real_term(i, line.exponents);
    if (!line.text.empty()) lines.push_back(std::move(line));
  }
  if (lines.empty()) {
    // A failed expansion that found nothing has nothing to show; otherwise nothing that
    // shows means the response is zero at the formula's precision.
    if (ex.expansion_failed) return;
    lines.push_back({cat("  ", fx_num(0, 3)), {}});
  }
  lines.back().text += kEpsilon;
  int row = 4;
  for (const Line& line : lines) {
    // A row with powers of t keeps the row above free for them.
    if (!line.exponents.empty()) ++row;
    put(11, row, line.text);
    for (const Exponent& e : line.exponents) put(e.col, row - 1, pc::format_integer(e.power));
    row += 2;
  }
}
