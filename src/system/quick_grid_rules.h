#pragma once
#include "numeric/complex.h"

// Rules of the quick editor's grids that hold without a screen: which cell a cursor key
// leads to, how an edited root takes its conjugate partner along, the angle of a real
// root in polar form and the first- and second-order factors of a root list.

enum class GridKey { None, Up, Down, Left, Right };

// The layout of a grid as far as the cursor cares. A value row has a left half (poles,
// or the denominator) and a right half (zeros, or the numerator); a half has one or two
// cells. The name cell and the gain cell stand alone on their rows, as column 1.
struct GridShape {
  int cells_per_half = 2;    // 2: roots and factors; 1: coefficients
  int name_row = 2;          // window rows
  int first_row = 4;
  int value_rows = 0;
  bool has_gain_row = true;  // the gain cell's row follows the value rows
  int left_count = 0;        // entries of each half: value rows 1..count
  int right_count = 0;
  bool left_single[6] = {};  // entry i (1-based) has no second cell: a real root in
  bool right_single[6] = {}; // rectangular form, a first-order factor
  int gain_row() const { return first_row + value_rows; }
  int columns() const { return 2 * cells_per_half; }
};

struct GridCell {
  int column = 1;
  int row = 0;
  bool operator==(const GridCell&) const = default;
};

// The cell a cursor key leads to from a reachable cell: Up and Down go through the
// name row, the value rows and the gain row, Left and Right through the columns, both
// wrapping around; the result is settled as below.
GridCell grid_step(const GridShape& shape, GridCell from, GridKey key);
// A cell that cannot be reached gives way to one that can: on the name and gain rows
// column 1; below the last entry of a half the other half's first cell; the second
// cell of a single left entry gives the right half's first cell when the key was Right
// and its own first cell otherwise; that of a single right entry column 1.
GridCell grid_settle(const GridShape& shape, GridCell cell, GridKey key);

// Conjugate pairs stand in adjacent entries from entry 1 on: the partner of an odd
// entry is the next one, of an even entry the one before.
constexpr int root_partner(int k) { return k % 2 == 1 ? k + 1 : k - 1; }

// The angle a real root may have in polar form: 0 for |angle| below π/2, otherwise π.
double real_root_angle(double angle);

// A value typed into the first (real part, modulus) or second (imaginary part, angle)
// cell of root k of a list held in rectangular or polar form. A root that was complex
// when the edit began takes its partner along: the same real part or modulus, the
// opposite imaginary part or angle. The angle of a root that was real is snapped.
// changed marks every entry that the value reached.
void root_cell_store(RootList& list, const PolarFlags& complex_at_start, int k, bool second,
                     double value, bool polar, PolarFlags& changed);

// A root list as first-order factors (1 + s/ω) and second-order factors with ω and ζ.
struct RootFactor {
  bool second_order = false;
  double omega = 0;
  double zeta = 0;  // second-order factors only
};
struct FactorList {
  int count = 0;
  RootFactor item[6] = {};  // 1..count
};
// Each complex root with its partner gives one second-order factor, ω its modulus and
// ζ = -re/ω (0 when three decimals would show 0); each real root a first-order factor
// with ω = |root|.
FactorList factors_from_roots(const RootList& roots, int n);
// Every root again from the factors: -ω for a first-order factor; -ζω ± jω√(1-ζ²) for
// |ζ| < 1, or the real pair -ζω ± ω√(ζ²-1), for a second-order one.
void roots_from_factors(const FactorList& factors, RootList& roots);
