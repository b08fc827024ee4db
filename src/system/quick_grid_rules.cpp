/*
 * Works out cursor moves and root values for the grids, with no screen output and no state kept
 * between calls. A cursor step turns the row into an index, moves it with wrap-around and then
 * settles the result, so that the caller gets a cell that can be edited. An edited value is stored
 * in its root and, for a pair, mirrored into the partner. Two converters turn a root list into
 * factors and back, calculating in long double and storing double.
 */
#include "system/quick_grid_rules.h"

#include <cmath>
#include <numbers>

namespace {

using Real = long double;

// A damping ratio that three decimals show as 0.000 is taken as exactly 0.
constexpr Real kZetaShownAsZero = 0.0005L;

bool is_name_or_gain_row(const GridShape& s, int row) {
  return row == s.name_row || (s.has_gain_row && row == s.gain_row());
}

// Rows in the order Up and Down visit them.
int row_count(const GridShape& s) { return 1 + s.value_rows + (s.has_gain_row ? 1 : 0); }

int row_at(const GridShape& s, int index) {
  if (index == 0) return s.name_row;
  return s.first_row + index - 1;  // the gain row follows the last value row
}

// The inverse of row_at: with first_row 4, row 6 gives index 3 and index 3 gives row 6.
int index_of_row(const GridShape& s, int row) {
  return row == s.name_row ? 0 : row - s.first_row + 1;
}

// % keeps the sign of a negative value, hence the added count: wrap(-1, 5) is (-1 + 5) % 5 = 4.
// count must not be 0.
int wrap(int value, int count) { return ((value % count) + count) % count; }

}  // namespace

GridCell grid_step(const GridShape& shape, GridCell from, GridKey key) {
  GridCell to = from;
  switch (key) {
    case GridKey::Up:
    case GridKey::Down: {
      const int step = key == GridKey::Up ? -1 : 1;
      to.row = row_at(shape, wrap(index_of_row(shape, from.row) + step, row_count(shape)));
      break;
    }
    case GridKey::Left:
      // Columns count from 1: Left from column 1 of 4 gives wrap(-1, 4) + 1 = 4.
      to.column = wrap(from.column - 2, shape.columns()) + 1;
      break;
    case GridKey::Right:
      to.column = wrap(from.column, shape.columns()) + 1;
      break;
    case GridKey::None:
      break;
  }
  return grid_settle(shape, to, key);
}

// Each value row must have an entry in at least one half, or the halves would pass the cell to
// each other without end. With one cell per half no cell counts as second, so the single flags are
// not consulted.
GridCell grid_settle(const GridShape& shape, GridCell cell, GridKey key) {
  if (is_name_or_gain_row(shape, cell.row)) return {1, cell.row};
  const int i = cell.row - shape.first_row + 1;
  const int h = shape.cells_per_half;
  const bool right_half = cell.column > h;
  const int count = right_half ? shape.right_count : shape.left_count;
  // Past the last entry of this half: the other half's first cell (an improper system
  // has zeros below its last pole).
  if (i > count) return grid_settle(shape, {right_half ? 1 : h + 1, cell.row}, GridKey::None);
  const bool second = cell.column != (right_half ? h + 1 : 1);
  const bool single = right_half ? shape.right_single[i] : shape.left_single[i];
  if (!second || !single) return cell;
  if (!right_half && key == GridKey::Right)
    return grid_settle(shape, {h + 1, cell.row}, GridKey::None);
  return grid_settle(shape, {1, cell.row}, GridKey::None);
}

double real_root_angle(double angle) {
  return std::fabs(Real(angle)) < std::numbers::pi_v<Real> / 2 ? 0.0 : std::numbers::pi;
}

void root_cell_store(RootList& list, const PolarFlags& complex_at_start, int k, bool second,
                     double value, bool polar, PolarFlags& changed) {
  // The flag from the start of the edit decides, not the current value, so a pair stays linked
  // even after its imaginary part was typed as 0.
  const bool complex_root = complex_at_start[k];
  if (second && polar && !complex_root) value = real_root_angle(value);
  if (second)
    list[k].im = value;
  else
    list[k].re = value;
  changed[k] = true;
  if (!complex_root) return;
  const int p = root_partner(k);
  if (p < 1 || p > RootList::size()) return;
  if (second)
    list[p].im = -value;
  else
    list[p].re = value;
  changed[p] = true;
}

FactorList factors_from_roots(const RootList& roots, int n) {
  FactorList out;
  for (int k = 1; k <= n; ++k) {
    RootFactor& f = out.item[++out.count];
    const Complex r = roots[k];
    // im is not 0 here, so omega cannot be 0 in the division. Example: -3 ± 4j gives omega 5 and
    // zeta 0.6.
    if (r.im != 0 && k < n) {
      const Real omega = std::hypot(Real(r.re), Real(r.im));
      Real zeta = -Real(r.re) / omega;
      if (std::fabs(zeta) < kZetaShownAsZero) zeta = 0;
      f = {true, static_cast<double>(omega), static_cast<double>(zeta)};
      ++k;  // its partner is part of the factor
    } else {
      f = {false, std::fabs(r.re), 0.0};
    }
  }
  return out;
}

void roots_from_factors(const FactorList& factors, RootList& roots) {
  int k = 0;
  for (int f = 1; f <= factors.count && k < RootList::size(); ++f) {
    const RootFactor& fc = factors.item[f];
    const Real w = fc.omega, z = fc.zeta;
    if (!fc.second_order) {
      // Adding 0.0 turns the -0 of a zero omega into +0.
      roots[++k] = {static_cast<double>(-w + 0.0L), 0.0};
      continue;
    }
    if (k + 2 > RootList::size()) break;
    const Real centre = -z * w;
    if (std::fabs(z) < 1) {
      const Real im = w * std::sqrt(1 - z * z);
      roots[++k] = {static_cast<double>(centre), static_cast<double>(im)};
      roots[++k] = {static_cast<double>(centre), static_cast<double>(-im)};
    } else {
      // Example: omega 2 and zeta 1.25 give centre -2.5 and d 1.5, so the roots -1 and -4.
      const Real d = w * std::sqrt(z * z - 1);
      roots[++k] = {static_cast<double>(centre + d), 0.0};
      roots[++k] = {static_cast<double>(centre - d), 0.0};
    }
  }
}
