// The three grids of the quick editor: poles and zeros, coefficients, factors.
#include <algorithm>
#include <cmath>
#include <string>

#include "lang/language.h"
#include "platform/pascal_format.h"
#include "system/editor_frame.h"
#include "system/quick_edit_parts.h"
#include "system/system_record.h"
#include "tui/number_output.h"

namespace {

constexpr int kGainColumn = 27, kValueWidth = 7;

// The gain cell's label stands left of the cell.
void gain_label_draw(const QuickWindow& w, int row, std::string_view label) {
  // The label ends right before the gain cell: 10 characters start at column 17 and end at 26. One
  // longer than 25 characters starts at column 2, clear of the frame, and loses its end.
  const int col = std::max(2, kGainColumn - static_cast<int>(label.size()));
  qw_write(w, col, row, label.substr(0, kGainColumn - col));
}

std::string value_text(double v) { return real_write_text(v, kValueWidth, 3, true); }

// Poles (left) and zeros (right), rectangular or polar.
class RootGrid : public QuickGrid {
 public:
  RootGrid(bool polar, bool bode_gain_cell) : polar_(polar), bode_(bode_gain_cell) {
    const SystemRecord& s = work_system;
    counts_[0] = s.pole_count;
    counts_[1] = s.zero_count;
    lists_[0] = s.poles;
    lists_[1] = s.zeros;
    for (int h = 0; h < 2; ++h) {
      // Must be read before the conversion below, which puts the angle where the imaginary part
      // was.
      for (int k = 1; k <= RootList::size(); ++k) complex_[h][k] = lists_[h][k].im != 0;
      if (polar_) roots_to_polar(static_cast<uint8_t>(counts_[h]), lists_[h], lists_[h]);
    }
    gain_ = bode_ ? s.bode_gain : s.root_locus_gain;
    shape_.cells_per_half = 2;
    shape_.name_row = 2;
    shape_.first_row = kGridFirstRow;
    shape_.value_rows = std::max(counts_[0], counts_[1]);
    shape_.left_count = counts_[0];
    shape_.right_count = counts_[1];
    for (int k = 1; k <= RootList::size(); ++k) {
      // A real root shown in rectangular form has one cell to visit; in polar form each root has
      // both modulus and angle.
      shape_.left_single[k] = !polar_ && !complex_[0][k];
      shape_.right_single[k] = !polar_ && !complex_[1][k];
    }
  }

  // The gain row is tested first because its cell has a place of its own. Otherwise columns 1 and
  // 2 are the two parts of a pole, 3 and 4 those of a zero.
  int cell_column(GridCell c) const override {
    static constexpr int kColumns[4] = {2, 14, 24, 36};
    return c.row == shape_.gain_row() ? kGainColumn : kColumns[c.column - 1];
  }
  int cell_width() const override { return kValueWidth; }

  void draw_labels(const QuickWindow& w) const override {
    qw_write(w, 4, 3, lang_a[8].view());
    qw_write(w, 26, 3, lang_a[9].view());
    gain_label_draw(w, shape_.gain_row(), lang_b[bode_ ? 3 : 4].view());
  }

  void draw_values(const QuickWindow& w) const override {
    for (int h = 0; h < 2; ++h) {
      const int first = h == 0 ? 2 : 24;
      for (int k = 1; k <= counts_[h]; ++k) {
        const int row = shape_.first_row + k - 1;
        const Complex r = lists_[h][k];
        // 19 columns hold a full root: 7 for the first value, 5 for the sign and j or angle mark,
        // 7 for the second. Blanking them first removes what a longer earlier text would leave
        // behind. The second value thus starts 12 columns on, at 14 or 36, as cell_column has it.
        qw_blank(w, first, row, 19);
        std::string text = value_text(r.re);
        if (polar_ || complex_[h][k]) {
          // The sign goes into the separator, so the value after it is written without one: an
          // imaginary part of -2 reads as "- j" and then 2.
          text += r.im < 0 ? (polar_ ? " - < " : " - j ") : (polar_ ? " + < " : " + j ");
          text += value_text(std::fabs(r.im));
        }
        qw_write(w, first, row, text);
      }
    }
    qw_write(w, kGainColumn, shape_.gain_row(), value_text(gain_));
  }

  void store(GridCell c, double value) override {
    if (c.row == shape_.gain_row()) {
      gain_ = value;
      return;
    }
    // Cell columns 3 and 4 belong to the zeros, and an even column is the second part of a root.
    // With the first row at 4, column 4 on row 5 is the second part of zero 2.
    const int h = c.column > 2 ? 1 : 0;
    root_cell_store(lists_[h], complex_[h], c.row - shape_.first_row + 1, c.column % 2 == 0,
                    value, polar_, changed_[h]);
  }

  // Gives back the roots and the one gain shown. The polynomials and the other gain are still the
  // old ones until quick_editor calls system_polynomials_rebuild, with the same gain choice that
  // picked this cell.
  void accept() override {
    SystemRecord& s = work_system;
    RootList* target[2] = {&s.poles, &s.zeros};
    for (int h = 0; h < 2; ++h) {
      // The list holds modulus and angle here, so it can't be assigned to the record directly as
      // in the rectangular case.
      if (polar_)
        roots_from_polar(static_cast<uint8_t>(counts_[h]), changed_[h], lists_[h], *target[h]);
      else
        *target[h] = lists_[h];
    }
    (bode_ ? s.bode_gain : s.root_locus_gain) = gain_;
  }

 private:
  bool polar_, bode_;
  int counts_[2] = {};
  RootList lists_[2] = {};  // as shown: rectangular, or modulus and angle
  PolarFlags complex_[2] = {};  // complex when the edit began
  // Filled by way of root_cell_store and handed to roots_from_polar on accept, separately for
  // poles and zeros.
  PolarFlags changed_[2] = {};
  double gain_ = 0;
};

// Denominator (left) and numerator (right) coefficients, one row a power, the highest
// on the first value row.
class CoefficientGrid : public QuickGrid {
 public:
  CoefficientGrid() : den_(work_system.den), num_(work_system.num) {
    // The larger count sets the rows of both halves. With 3 poles and 1 zero there are four rows,
    // a3 to a0 beside b3 to b0, so the numerator also shows powers above its own degree.
    top_ = std::max(work_system.pole_count, work_system.zero_count);
    shape_.cells_per_half = 1;
    shape_.name_row = 2;
    shape_.first_row = kGridFirstRow;
    shape_.value_rows = top_ + 1;
    // No gain is edited here; quick_editor has poly_to_pole_zero work out both gains from the
    // accepted polynomials.
    shape_.has_gain_row = false;
    shape_.left_count = shape_.right_count = top_ + 1;
  }

  int cell_column(GridCell c) const override { return c.column == 1 ? 7 : 28; }
  int cell_width() const override { return 8; }

  void draw_labels(const QuickWindow& w) const override {
    qw_write(w, 4, 3, lang_a[10].view());
    qw_write(w, 25, 3, lang_a[11].view());
    for (int k = top_; k >= 0; --k) {
      const std::string power = pc::format_integer(k) + " = ";
      qw_write(w, 2, row_of(k), "a" + power);
      qw_write(w, 23, row_of(k), "b" + power);
    }
  }

  void draw_values(const QuickWindow& w) const override {
    for (int k = top_; k >= 0; --k) {
      qw_write(w, 7, row_of(k), real_format(den_[k], 8));
      qw_write(w, 28, row_of(k), real_format(num_[k], 8));
    }
  }

  // Turns the row back into a power, the reverse of row_of: with top_ 3 and the first row at 4,
  // row 5 is power 2.
  void store(GridCell c, double value) override {
    (c.column == 1 ? den_ : num_)[top_ - (c.row - shape_.first_row)] = value;
  }

  // Only the denominator is tested; a numerator of zeros passes.
  bool acceptable() const override {
    if (!coeffs_all_zero(den_)) return true;
    zero_denominator_box();
    return false;
  }

  // Poles, zeros and their counts stay as they were until quick_editor has derived them from these
  // two polynomials.
  void accept() override {
    work_system.den = den_;
    work_system.num = num_;
  }

 private:
  int row_of(int power) const { return shape_.first_row + top_ - power; }
  int top_ = 0;  // the highest power shown
  CoeffList den_, num_;
};

// First- and second-order factors of the poles (left) and zeros (right); the gain cell
// holds the Bode gain.
class FactorGrid : public QuickGrid {
 public:
  FactorGrid() {
    const SystemRecord& s = work_system;
    // A second-order factor stands for two roots, so the rows follow the factor counts and can be
    // fewer than the poles or zeros.
    factors_[0] = factors_from_roots(s.poles, s.pole_count);
    factors_[1] = factors_from_roots(s.zeros, s.zero_count);
    // Always the Bode gain, whatever gain form is in use; quick_editor tells the rebuild so for
    // this choice.
    gain_ = s.bode_gain;
    shape_.cells_per_half = 2;
    shape_.name_row = 2;
    // The headings stand where the other grids have theirs; the omega and zeta labels
    // take the row below them.
    shape_.first_row = kGridFirstRow + 1;
    shape_.value_rows = std::max(factors_[0].count, factors_[1].count);
    shape_.left_count = factors_[0].count;
    shape_.right_count = factors_[1].count;
    for (int k = 1; k <= RootList::size(); ++k) {
      // A first-order factor has no zeta, so its second cell is left out of the editing.
      shape_.left_single[k] = !factors_[0].item[k].second_order;
      shape_.right_single[k] = !factors_[1].item[k].second_order;
    }
  }

  int cell_column(GridCell c) const override {
    static constexpr int kColumns[4] = {3, 14, 25, 36};
    return c.row == shape_.gain_row() ? kGainColumn : kColumns[c.column - 1];
  }
  int cell_width() const override { return kValueWidth; }

  void draw_labels(const QuickWindow& w) const override {
    qw_write(w, 4, kGridFirstRow - 1, lang_a[10].view());
    qw_write(w, 25, kGridFirstRow - 1, lang_a[11].view());
    // From column 2: column 1 is the frame's side.
    qw_write(w, 2, kGridFirstRow, lang_a[108].view());
    qw_write(w, 24, kGridFirstRow, lang_a[108].view());
    gain_label_draw(w, shape_.gain_row(), lang_b[3].view());
  }

  void draw_values(const QuickWindow& w) const override {
    for (int h = 0; h < 2; ++h) {
      const int omega_col = h == 0 ? 3 : 25;
      for (int k = 1; k <= factors_[h].count; ++k) {
        const int row = shape_.first_row + k - 1;
        const RootFactor& f = factors_[h].item[k];
        qw_blank(w, omega_col, row, 18);
        qw_write(w, omega_col, row, fixed_text(f.omega, 6, 3));
        // The offset of 11 puts zeta at window column 14 or 36, the places cell_column gives for
        // cell columns 2 and 4.
        if (f.second_order) qw_write(w, omega_col + 11, row, fixed_text(f.zeta, 5, 3));
      }
    }
    qw_write(w, kGainColumn, shape_.gain_row(), value_text(gain_));
  }

  void store(GridCell c, double value) override {
    // Any stored number counts as a change, the gain included.
    changed_ = true;
    if (c.row == shape_.gain_row()) {
      gain_ = value;
      return;
    }
    // Odd cell columns are omega, even ones zeta. With the first row at 5, column 3 on row 6 is
    // the omega of the second zero factor.
    RootFactor& f = factors_[c.column > 2 ? 1 : 0].item[c.row - shape_.first_row + 1];
    (c.column % 2 == 1 ? f.omega : f.zeta) = value;
  }

  void accept() override {
    SystemRecord& s = work_system;
    // With nothing typed the record keeps its roots exactly; a round trip through omega and zeta
    // could alter their last digits.
    if (changed_) {
      roots_from_factors(factors_[0], s.poles);
      roots_from_factors(factors_[1], s.zeros);
    }
    s.bode_gain = gain_;
  }

 private:
  FactorList factors_[2];
  double gain_ = 0;
  bool changed_ = false;
};

}  // namespace

// The grids copy work_system while they are constructed, so it must hold the system to edit before
// any of these three functions is called. Later changes to it don't reach the grid, and accept
// would write over them.
std::unique_ptr<QuickGrid> root_grid_make(bool polar, bool bode_gain_cell) {
  return std::make_unique<RootGrid>(polar, bode_gain_cell);
}
std::unique_ptr<QuickGrid> coefficient_grid_make() { return std::make_unique<CoefficientGrid>(); }
std::unique_ptr<QuickGrid> factor_grid_make() { return std::make_unique<FactorGrid>(); }
