#include "system/quick_grid_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "complex_near.h"

void PrintTo(GridCell c, std::ostream* os) {
  *os << "(col " << c.column << ", row " << c.row << ")";
}

namespace {

constexpr double kPi = std::numbers::pi;

// A root grid: name on row 2, value rows from row 4, the gain row after them. Each
// list is written as one letter a root: c for a root of a conjugate pair, r for a real
// root; in polar form every root has both cells.
GridShape root_shape(const std::string& poles, const std::string& zeros, bool polar = false) {
  GridShape s;
  s.left_count = static_cast<int>(poles.size());
  s.right_count = static_cast<int>(zeros.size());
  s.value_rows = std::max(s.left_count, s.right_count);
  for (int k = 1; k <= s.left_count; ++k) s.left_single[k] = !polar && poles[k - 1] == 'r';
  for (int k = 1; k <= s.right_count; ++k) s.right_single[k] = !polar && zeros[k - 1] == 'r';
  return s;
}

struct MoveCase {
  const char* what;
  GridShape shape;
  GridCell from;
  GridKey key;
  GridCell to;
};

class GridMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(GridMoveTest, LeadsToTheReachableNeighbour) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(grid_step(c.shape, c.from, c.key), c.to) << c.what;
}

GridShape coefficient_shape() {
  GridShape s;
  s.cells_per_half = 1;
  s.value_rows = 3;  // powers 2, 1, 0 on rows 4..6
  s.left_count = s.right_count = 3;
  s.has_gain_row = false;
  return s;
}

GridShape factor_shape() {
  GridShape s = root_shape("cr", "r");  // one second-order and one first-order factor
  s.left_count = 2;
  s.name_row = 1;
  return s;
}

const MoveCase kMoves[] = {
    // Two real poles (rows 4, 5) and one real zero (row 4); gain on row 6.
    {"right from a real pole goes to the zero's real part", root_shape("rr", "r"), {1, 4},
     GridKey::Right, {3, 4}},
    {"right from a real zero wraps to column 1", root_shape("rr", "r"), {3, 4}, GridKey::Right,
     {1, 4}},
    {"left from a zero skips a real pole's imaginary part", root_shape("rr", "r"), {3, 4},
     GridKey::Left, {1, 4}},
    {"left from column 1 skips a real zero's imaginary part", root_shape("rr", "r"), {1, 4},
     GridKey::Left, {1, 4}},
    {"no zero on the row: right stays on the pole", root_shape("rr", "r"), {1, 5}, GridKey::Right,
     {1, 5}},
    {"down below the last zero falls back to column 1", root_shape("rr", "r"), {3, 4},
     GridKey::Down, {1, 5}},
    {"up from the first row is the name row", root_shape("rr", "r"), {1, 4}, GridKey::Up, {1, 2}},
    {"up from the name row wraps to the gain row", root_shape("rr", "r"), {1, 2}, GridKey::Up,
     {1, 6}},
    {"down from the gain row wraps to the name row", root_shape("rr", "r"), {1, 6}, GridKey::Down,
     {1, 2}},
    {"down from the last root is the gain row", root_shape("rr", "r"), {1, 5}, GridKey::Down,
     {1, 6}},
    {"the name row has one cell", root_shape("rr", "r"), {1, 2}, GridKey::Right, {1, 2}},
    // Complex pairs: every cell is there.
    {"pole imaginary part to zero real part", root_shape("cc", "cc"), {2, 4}, GridKey::Right,
     {3, 4}},
    {"right from the last column wraps", root_shape("cc", "cc"), {4, 5}, GridKey::Right, {1, 5}},
    {"left from the first column wraps", root_shape("cc", "cc"), {1, 4}, GridKey::Left, {4, 4}},
    {"down keeps the imaginary column", root_shape("cc", "cc"), {2, 4}, GridKey::Down, {2, 5}},
    {"down onto a real pole goes to its real part", root_shape("ccr", ""), {2, 5}, GridKey::Down,
     {1, 6}},
    {"up onto a real zero goes to column 1", root_shape("ccr", "rc"), {4, 5}, GridKey::Up, {1, 4}},
    // Polar form: the angle of a real root can be edited.
    {"polar: a real pole's angle is reachable", root_shape("r", "", true), {1, 4}, GridKey::Right,
     {2, 4}},
    // More zeros than poles: the rows below the last pole have only zero cells.
    {"no pole on the row: the zero's real part", root_shape("", "rr"), {1, 2}, GridKey::Down,
     {3, 4}},
    {"no poles and no zeros: name and gain rows only", root_shape("", ""), {1, 2}, GridKey::Down,
     {1, 4}},
    // Coefficients: two columns, no gain row.
    {"coefficients: up from the name wraps to the constant term", coefficient_shape(), {1, 2},
     GridKey::Up, {1, 6}},
    {"coefficients: right wraps from numerator to denominator", coefficient_shape(), {2, 5},
     GridKey::Right, {1, 5}},
    {"coefficients: down from the constant term is the name", coefficient_shape(), {2, 6},
     GridKey::Down, {1, 2}},
    // Factors: the damping cell of a first-order factor is not there.
    {"factors: first-order factor skips its damping", factor_shape(), {1, 5}, GridKey::Right,
     {1, 5}},
    {"factors: second-order damping to the zero", factor_shape(), {2, 4}, GridKey::Right, {3, 4}},
    {"factors: up from the first factor is the name on row 1", factor_shape(), {3, 4},
     GridKey::Up, {1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GridMoveTest, ::testing::ValuesIn(kMoves));

TEST(GridSettle, AClickOnAnUnreachableCellTakesTheRowsFirstCell) {
  const GridShape s = root_shape("rr", "r");
  EXPECT_EQ(grid_settle(s, {2, 4}, GridKey::None), (GridCell{1, 4}));  // real pole's j part
  EXPECT_EQ(grid_settle(s, {4, 4}, GridKey::None), (GridCell{1, 4}));  // real zero's j part
  EXPECT_EQ(grid_settle(s, {3, 5}, GridKey::None), (GridCell{1, 5}));  // below the last zero
  EXPECT_EQ(grid_settle(s, {3, 6}, GridKey::None), (GridCell{1, 6}));  // the gain cell
}

TEST(RootPartner, OddEntriesPairWithTheNextEvenWithThePrevious) {
  EXPECT_EQ(root_partner(1), 2);
  EXPECT_EQ(root_partner(2), 1);
  EXPECT_EQ(root_partner(3), 4);
  EXPECT_EQ(root_partner(4), 3);
}

struct StoreCase {
  const char* what;
  bool polar;
  int k;
  bool second;
  double value;
  Complex root1, root2, root3;  // entries 1 and 2 a pair (-1 ± 2j), 3 real (-3)
  bool changed1, changed2, changed3;
};

class RootStoreTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(RootStoreTest, MovesThePartnerOfAComplexRootOnly) {
  const StoreCase& c = GetParam();
  RootList list{};
  list[1] = {-1, 2};
  list[2] = {-1, -2};
  list[3] = {-3, 0};
  PolarFlags complex_at_start{};
  complex_at_start[1] = complex_at_start[2] = true;
  PolarFlags changed{};
  root_cell_store(list, complex_at_start, c.k, c.second, c.value, c.polar, changed);
  EXPECT_EQ(list[1], c.root1) << c.what;
  EXPECT_EQ(list[2], c.root2) << c.what;
  EXPECT_EQ(list[3], c.root3) << c.what;
  EXPECT_EQ(changed[1], c.changed1) << c.what;
  EXPECT_EQ(changed[2], c.changed2) << c.what;
  EXPECT_EQ(changed[3], c.changed3) << c.what;
}

// The list is read as held: in the polar cases re is a modulus and im an angle.
const StoreCase kStores[] = {
    {"real part of the first of a pair", false, 1, false, -2, {-2, 2}, {-2, -2}, {-3, 0}, true,
     true, false},
    {"imaginary part of the second of a pair", false, 2, true, 3, {-1, -3}, {-1, 3}, {-3, 0}, true,
     true, false},
    {"real part of a real root", false, 3, false, -4, {-1, 2}, {-1, -2}, {-4, 0}, false, false,
     true},
    {"polar modulus of a pair", true, 2, false, 5, {5, 2}, {5, -2}, {-3, 0}, true, true, false},
    {"polar angle of a real root snaps to pi", true, 3, true, 3, {-1, 2}, {-1, -2}, {-3, kPi},
     false, false, true},
    {"polar angle of a real root snaps to 0", true, 3, true, 1, {-1, 2}, {-1, -2}, {-3, 0}, false,
     false, true},
    {"polar angle of a pair is not snapped", true, 1, true, 1, {-1, 1}, {-1, -1}, {-3, 0}, true,
     true, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, RootStoreTest, ::testing::ValuesIn(kStores));

TEST(RealRootAngle, SnapsToZeroOrPiAtAQuarterTurn) {
  const struct {
    double angle, snapped;
  } cases[] = {{0, 0}, {1.5, 0}, {-1.5, 0}, {1.6, kPi}, {-1.6, kPi}, {3, kPi}, {-kPi, kPi}};
  for (auto c : cases) EXPECT_EQ(real_root_angle(c.angle), c.snapped) << c.angle;
}

TEST(Factors, APairGivesOmegaAndZetaARealRootItsMagnitude) {
  RootList roots{};
  roots[1] = {-1, 1};
  roots[2] = {-1, -1};
  roots[3] = {2, 0};
  const FactorList f = factors_from_roots(roots, 3);
  ASSERT_EQ(f.count, 2);
  EXPECT_TRUE(f.item[1].second_order);
  EXPECT_NEAR(f.item[1].omega, std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(f.item[1].zeta, 1 / std::sqrt(2.0), 1e-15);
  EXPECT_FALSE(f.item[2].second_order);
  EXPECT_EQ(f.item[2].omega, 2);
}

TEST(Factors, ADampingThatShowsAsZeroIsZero) {
  RootList roots{};
  roots[1] = {0.0004, 1};  // ζ = -0.0004: 0.000 with three decimals
  roots[2] = {0.0004, -1};
  roots[3] = {0.001, 1};  // ζ = -0.001 is shown and kept
  roots[4] = {0.001, -1};
  const FactorList f = factors_from_roots(roots, 4);
  EXPECT_EQ(f.item[1].zeta, 0);
  EXPECT_NEAR(f.item[2].zeta, -0.001, 1e-9);
}

TEST(Factors, RebuiltRootsFollowTheDamping) {
  FactorList f;
  f.count = 3;
  f.item[1] = {true, 2, 0.5};  // -1 ± j√3
  f.item[2] = {true, 1, 2};    // -2 ± √3, both real
  f.item[3] = {false, 2, 0};   // -2, whatever sign the root had
  RootList roots{};
  roots_from_factors(f, roots);
  EXPECT_TRUE(complex_near(roots[1], {-1, std::sqrt(3.0)}, 1e-15));
  EXPECT_TRUE(complex_near(roots[2], {-1, -std::sqrt(3.0)}, 1e-15));
  EXPECT_TRUE(complex_near(roots[3], {-2 + std::sqrt(3.0), 0}, 1e-15));
  EXPECT_TRUE(complex_near(roots[4], {-2 - std::sqrt(3.0), 0}, 1e-15));
  EXPECT_EQ(roots[5], (Complex{-2, 0}));
}

TEST(Factors, AStablePairComesBackAsItWas) {
  RootList roots{};
  roots[1] = {-0.3, 1.7};
  roots[2] = {-0.3, -1.7};
  roots[3] = {-4, 0};
  RootList back{};
  roots_from_factors(factors_from_roots(roots, 3), back);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(complex_near(back[k], roots[k], 1e-14)) << k;
}

}  // namespace
