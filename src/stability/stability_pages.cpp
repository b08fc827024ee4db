/*
 * Lays out finished stability results as lines of text; the one thing worked out afresh is the
 * root finder's check, through root_regions. The two array pages fill a Table with strings,
 * table_draw frames it from a fixed row, and the text below continues from the row it returns. The
 * gain page has no table and works with fixed row limits instead. Rows are handed on from one step
 * to the next, so the order of the calls is the order on the screen. The switches stability_exact
 * and stability_show_roots are read as globals.
 */
#include "stability/stability_pages.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "kit/screen_title.h"
#include "lang/language.h"
#include "platform/console.h"
#include "stability/root_regions.h"
#include "stability/stability_screen.h"
#include "stability/stability_slots.h"
#include "stability/stability_text.h"
#include "tui/screen_boxes.h"

namespace {

// Box characters of code page 437.
constexpr char kH = '\xC4', kV = '\xB3';
constexpr char kTopLeft = '\xDA', kTopT = '\xC2', kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0', kBottomT = '\xC1', kBottomRight = '\xD9';
constexpr const char* kMark = "\x11 ";  // ◄ before the sign-change note
constexpr const char* kHolds = "\xFB";  // √
constexpr const char* kFails = "x";
constexpr int kTableRow = 4;             // top frame of an array
constexpr int kLabelWidth = 5;           // " s^4 "
// At degree 4 the three Routh columns make a frame 58 characters wide, which leaves room for the
// sign-change note, and the five Jury columns one of 72.
constexpr int kRouthCell = 16, kJuryCell = 12;

// Up to five table rows, each a label and cells; the first column can stand out.
struct Table {
  // labels[r] belongs to cells[r]; table_draw counts rows by the labels, so there must be a list
  // of cells for each label.
  std::vector<std::string> labels;
  std::vector<std::vector<std::string>> cells;
  std::vector<std::string> header;  // over the cells; empty: none
  int cell_width = kRouthCell;
  int columns = 1;
  bool bright_first = true;
};

// Text that is too long is cut. An odd blank goes to the right: two characters in a width of 5 get
// one blank before and two after.
std::string centred(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width) return text.substr(0, width);
  const int left = (width - static_cast<int>(text.size())) / 2;
  return std::string(left, ' ') + text + std::string(width - left - text.size(), ' ');
}

// Steps by the same widths as cells_line in table_draw, so the tees meet the vertical bars.
void frame_line(int row, const Table& t, char left, char tee, char right) {
  pc::gotoxy(1, row);
  std::string line(1, left);
  line += std::string(kLabelWidth, kH);
  for (int c = 0; c < t.columns; ++c) {
    line += tee;
    line += std::string(t.cell_width, kH);
  }
  line += right;
  pc::write(line);
}

// The table with its frames from kTableRow on; the row below its bottom frame.
int table_draw(const Table& t) {
  int row = kTableRow;
  frame_line(row++, t, kTopLeft, kTopT, kTopRight);
  auto cells_line = [&](const std::string& label, const std::vector<std::string>& cells,
                        bool bright_first) {
    pc::gotoxy(1, row++);
    color_normal();
    pc::write(std::string(1, kV) + centred(label, kLabelWidth));
    for (int c = 0; c < t.columns; ++c) {
      pc::write(std::string(1, kV));
      // The title preset: bright on a monochrome display too, where the bright preset
      // is the normal one and the first column would not stand out.
      if (c == 0 && bright_first) color_title();
      // A row may have fewer cells than the table has columns; the missing ones are drawn blank to
      // keep the frame whole.
      pc::write(centred(c < static_cast<int>(cells.size()) ? cells[c] : "", t.cell_width));
      color_normal();
    }
    pc::write(std::string(1, kV));
  };
  if (!t.header.empty()) cells_line("", t.header, false);
  for (size_t r = 0; r < t.labels.size(); ++r) cells_line(t.labels[r], t.cells[r], t.bright_first);
  frame_line(row++, t, kBottomLeft, kBottomT, kBottomRight);
  return row;
}

// The first column past the frame: for three Routh cells 1 + 5 + 1 + 3·17 + 1 = 59, the frame
// ending in column 58.
int table_right(const Table& t) { return 1 + kLabelWidth + 1 + t.columns * (t.cell_width + 1) + 1; }

void line_at(int row, std::string_view text) {
  pc::gotoxy(1, row);
  pc::write(text.substr(0, 79));
}

// s^p for the rows of an array (s^0 and s^1 included, as they stand there).
std::string power_label(char variable, int power) {
  return std::string(1, variable) + "^" + std::to_string(power);
}

std::string roots_list(const RootList& roots, int count) {
  std::string out;
  // Root lists are filled from index 1, so the last root is at count itself.
  for (int i = 1; i <= count; ++i) {
    if (!out.empty()) out += ",  ";
    out += root_text(roots[i]);
  }
  return out;
}

// "2 in the right half-plane, 0 on the imaginary axis, 2 in the left half-plane"
std::string counts_text(int unstable, int boundary, int stable, bool discrete) {
  // The three texts must stay in neighbouring slots, in the order unstable, boundary, stable.
  const int base = discrete ? stability_slot::kCountsZ : stability_slot::kCountsS;
  return std::to_string(unstable) + " " + std::string(lang_a[base].view()) + ", " +
         std::to_string(boundary) + " " + std::string(lang_a[base + 1].view()) + ", " +
         std::to_string(stable) + " " + std::string(lang_a[base + 2].view());
}

void verdict_write(int row, bool stable) {
  pc::gotoxy(1, row);
  color_bright();
  pc::write("=> ");
  pc::write(lang_a[stable ? stability_slot::kStable : stability_slot::kNotStable].view());
  color_normal();
}

// The root finder's check below a table: its roots where asked for, and a warning
// whenever its counts are not the table's.
int roots_check(int row, const CoeffList& p, bool discrete, int unstable, int boundary) {
  const RootRegions r = root_regions(p, discrete);
  // A root finder that failed has no counts to set against the table's, so it raises no warning.
  const bool agree = r.failed || (r.unstable == unstable && r.boundary == boundary);
  if (stability_show_roots) {
    line_at(row++, std::string(lang_b[stability_slot::kFinderRoots].view()) + " " + roots_list(r.roots, r.count));
    line_at(row++, "  " + counts_text(r.unstable, r.boundary, r.stable, discrete));
  }
  if (!agree) {
    color_bright();
    line_at(row++, lang_b[stability_slot::kCountsDiffer].view());
    color_normal();
  }
  return row;
}

}  // namespace

void routh_page(const std::string& title, const CoeffList& p, int degree, char variable,
                const RouthArray& a) {
  screen_title_write(1, 1, title);
  const std::string v(1, variable);
  std::string poly = polynomial_text(p, degree, variable, stability_exact);
  if (a.origin_roots > 0) {
    // The roots at 0 stand apart: the array is that of the polynomial they leave.
    CoeffList rest{};
    // For s^3 + 2s^2, with two roots at 0, rest[0] = 2 and rest[1] = 1, and s^2 is written in
    // front of the bracket.
    for (int k = a.origin_roots; k <= degree; ++k) rest[k - a.origin_roots] = p[k];
    poly = (a.origin_roots == 1 ? v : power_label(variable, a.origin_roots)) + "\xFA(" +
           polynomial_text(rest, degree - a.origin_roots, variable, stability_exact) + ")";
  }
  // A transformed polynomial (in w) is Q, the system's own P.
  line_at(2, std::string(variable == 'w' ? "Q(" : "P(") + v + ") = " + poly);
  Table t;
  t.cell_width = kRouthCell;
  t.columns = std::max(1, (a.degree - a.origin_roots) / 2 + 1);
  for (int r = 0; r < a.row_count; ++r) {
    t.labels.push_back(power_label(variable, a.power(r)));
    // The row of s^p holds the coefficients of s^p, s^(p-2), ...: p/2 + 1 entries.
    std::vector<std::string> cells;
    for (int c = 0; c <= a.power(r) / 2 && c < t.columns; ++c)
      cells.push_back(eps_entry_text(a.entry[r][c], stability_exact, kRouthCell - 2));
    t.cells.push_back(cells);
  }
  // Used as it stands when there are no rows, as for a constant or when all the roots are at 0.
  int row = kTableRow + 2;
  if (a.row_count > 0) {
    row = table_draw(t);
    for (int r = 0; r + 1 < a.row_count; ++r) {
      if (!a.sign_change_below[r]) continue;
      pc::gotoxy(table_right(t) + 1, kTableRow + 2 + r);
      pc::write(kMark);
      pc::write(lang_a[stability_slot::kSignChangeMark].view());
    }
  }
  ++row;
  if (a.uses_epsilon) line_at(row++, lang_b[stability_slot::kEpsilonNote].view());
  if (a.zero_row >= 0) {
    // The auxiliary polynomial may be of lower degree than the 4 passed here; its unused
    // coefficients are 0.
    line_at(row++, std::string(lang_b[stability_slot::kZeroRow].view()) + "  A(" + std::string(1, variable) + ") = " +
                       polynomial_text(a.auxiliary, 4, variable, stability_exact));
    line_at(row++, "  " + roots_list(a.auxiliary_roots, a.auxiliary_degree));
  }
  line_at(row++, std::string(lang_b[stability_slot::kSignChanges].view()) + " " + std::to_string(a.sign_changes));
  line_at(row++, counts_text(a.right_half, a.on_axis, a.left_half, false));
  verdict_write(row++, a.stable());
  // On a 'w' page p is Q, so its roots too are checked against the half-planes and not the unit
  // circle.
  roots_check(row + 1, p, false, a.right_half, a.on_axis);
}

void jury_page(const std::string& title, const CoeffList& p, int degree, const JuryTable& t) {
  screen_title_write(1, 1, title);
  line_at(2, "P(z) = " + polynomial_text(p, degree, 'z', stability_exact));
  // Applied to P(1) and P(-1) before they are shown against > 0; the rows are printed as stored.
  const long double flip = t.sign_flipped ? -1 : 1;
  Table table;
  table.cell_width = kJuryCell;
  table.columns = degree + 1;
  table.bright_first = false;
  for (int k = 0; k <= degree; ++k) table.header.push_back(power_label('z', k));
  for (int r = 0; r < t.row_count; ++r) {
    table.labels.push_back(std::to_string(r + 1));
    std::vector<std::string> cells;
    for (int k = 0; k < t.row_length[r]; ++k)
      cells.push_back(stability_value(t.row[r][k], stability_exact));
    table.cells.push_back(cells);
  }
  int row = table_draw(table) + 1;
  // The conditions, each with the values it compares.
  auto v = [](long double x) { return stability_value(x, stability_exact); };
  // The order must be that of condition_met, which is read with the same index below.
  std::vector<std::string> conditions = {
      "P(1) = " + v(t.p_at_one * flip) + " > 0",
      "(-1)^" + std::to_string(degree) + " P(-1) = " +
          v((degree % 2 ? -1 : 1) * t.p_at_minus_one * flip) + " > 0",
      "|a0| = " + v(std::fabs(t.row[0][0])) + " < a" + std::to_string(degree) + " = " +
          v(t.row[0][degree])};
  const char names[] = {'b', 'c'};
  // Condition 3 reads row 2 (b) and condition 4 row 4 (c), skipping the reversed rows. At degree 4
  // the b row has four entries, so |b0| is compared with |b3|, and the c row three, so |c0| with
  // |c2|.
  for (int i = 3, r = 2; i < t.condition_count; ++i, r += 2) {
    const int last = t.row_length[r] - 1;
    const std::string n(1, names[(r - 2) / 2]);
    conditions.push_back("|" + n + "0| = " + v(std::fabs(t.row[r][0])) + " > |" + n +
                         std::to_string(last) + "| = " + v(std::fabs(t.row[r][last])));
  }
  for (int i = 0; i < t.condition_count; ++i) {
    line_at(row, conditions[i]);
    pc::gotoxy(40, row++);
    if (!t.condition_met[i]) color_title();  // a failed condition stands out in mono too
    pc::write(t.condition_met[i] ? kHolds : kFails);
    color_normal();
  }
  ++row;
  line_at(row++, counts_text(t.outside, t.on_circle, t.inside, true));
  // The verdict follows from the counts printed just above it, not from the conditions or
  // t.stable.
  verdict_write(row++, t.outside == 0 && t.on_circle == 0);
  if (t.singular) line_at(row++, lang_b[stability_slot::kJurySingular].view());
  // At degree 4 the page can fill up to row 24: conditions on 13 to 17, counts, verdict and
  // singular note on 19 to 21, and this check on 22 to 24.
  roots_check(row, p, true, t.outside, t.on_circle);
}

void gain_range_page(const CoeffList& den, int den_degree, const CoeffList& num,
                     int num_degree, bool discrete, const GainRange& r) {
  // Both lists are read up to the larger degree, so the shorter one must hold zeros above its own.
  const int n = std::max(den_degree, num_degree);
  // den + K·num with each coefficient written as (d + nK).
  std::string poly;
  const char variable = discrete ? 'z' : 's';
  for (int k = n; k >= 0; --k) {
    if (den[k] == 0 && num[k] == 0) continue;
    std::string c;
    if (num[k] == 0) {
      c = stability_value(den[k], stability_exact);
    } else if (den[k] == 0) {
      c = (num[k] == 1 ? "" : num[k] == -1 ? "-" : stability_value(num[k], stability_exact)) + "K";
    } else {
      c = "(" + stability_value(den[k], stability_exact) + (num[k] < 0 ? " - " : " + ") +
          (std::fabs(num[k]) == 1 ? "" : stability_value(std::fabs(num[k]), stability_exact)) +
          "K)";
    }
    // A factor of 1 is left out except in the constant term. For -1 after an earlier term, c
    // becomes "-", the sign moves into the " - " between the terms and c ends up empty, so s^2 is
    // followed by " - s".
    if (k > 0 && (c == "1" || c == "-1")) c = c == "1" ? "" : "-";
    const bool negative = !c.empty() && c[0] == '-';
    if (!poly.empty()) poly += negative ? " - " : " + ";
    if (!poly.empty() && negative) c.erase(0, 1);
    poly += c + (k > 1 ? power_label(variable, k) : (k == 1 ? std::string(1, variable) : ""));
  }
  screen_title_write(1, 1, std::string("den + K\xFAnum = ") + poly);
  int row = 3;
  line_at(row++, lang_b[stability_slot::kConditionsOnK].view());
  // Leaves rows 4 to 9, so at most six conditions are shown.
  for (int i = 0; i < r.condition_count && row < 10; ++i) {
    if (r.condition_degree[i] == 0 && r.condition[i][0] > 0) continue;  // holds for every K
    line_at(row++, "  " + polynomial_text(r.condition[i], r.condition_degree[i], 'K',
                                          stability_exact) + " > 0");
  }
  // The row is at most 10 here, so the result starts on row 11 however many conditions were
  // listed.
  row = std::max(row + 1, 11);
  if (r.interval_count == 0) {
    color_bright();
    line_at(row++, lang_b[stability_slot::kNeverStable].view());
    color_normal();
  } else {
    line_at(row++, lang_b[stability_slot::kStableFor].view());
    // An unbounded end is left out: limits 0 and 6 give "0 < K < 6", and without the lower one "K
    // < 6".
    for (int i = 0; i < r.interval_count; ++i) {
      const GainInterval& g = r.interval[i];
      std::string text = "  ";
      if (!g.lo_unbounded) text += stability_number(g.lo) + " < ";
      text += "K";
      if (!g.hi_unbounded) text += " < " + stability_number(g.hi);
      color_bright();
      line_at(row++, text);
      color_normal();
    }
  }
  ++row;
  for (int i = 0; i < r.marginal_count && row < 24; ++i) {
    const MarginalGain& m = r.marginal[i];
    std::string text = std::string(lang_a[stability_slot::kMarginalGain].view()) + " " + stability_number(m.k) + ":  ";
    switch (m.kind) {
      case MarginKind::oscillation:
        text += std::string(lang_a[stability_slot::kOscillation].view()) + " " + stability_number(m.omega);
        // A second frequency is printed only when it is above 0.
        if (m.omega2 > 0) text += ", " + stability_number(m.omega2);
        text += " rad/s";
        break;
      case MarginKind::at_rest:
        text += lang_a[discrete ? stability_slot::kRootAtOneZ : stability_slot::kRootAtZeroS].view();
        break;
      case MarginKind::alternating:
        text += std::string(lang_a[stability_slot::kRootAtMinusOneZ].view()) + ", " + stability_number(m.omega) + " rad/s";
        break;
      case MarginKind::degree_drop:
        text += lang_a[stability_slot::kDegreeDrops].view();
        break;
    }
    line_at(row++, text);
  }
}
