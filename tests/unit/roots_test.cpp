#include "numeric/roots.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "complex_near.h"

namespace {

RootList list_of(std::initializer_list<Complex> roots) {
  RootList r{};
  int i = 1;
  for (Complex z : roots) r[i++] = z;
  return r;
}

CoeffList expand(const std::vector<Complex>& roots, double leading) {
  RootList list{};
  for (size_t i = 0; i < roots.size(); ++i) list[static_cast<int>(i) + 1] = roots[i];
  CoeffList c;
  poly_from_roots(list, static_cast<uint8_t>(roots.size()), c);
  for (double& x : c) x *= leading;
  return c;
}

// What poly_roots gives for one polynomial; degree and failed start at values that it
// must overwrite.
struct Found {
  RootList roots;
  uint8_t degree = 99;
  bool failed = true;
};

Found find_roots(const CoeffList& coeffs, bool failed_before = true) {
  Found f;
  f.failed = failed_before;
  poly_roots(coeffs, f.roots, f.degree, f.failed);
  return f;
}

// Roots as a multiset compared up to order: each expected root pairs with one found root.
testing::AssertionResult same_roots(const RootList& found, int n, std::vector<Complex> expected,
                                    double tol) {
  if (static_cast<int>(expected.size()) != n)
    return testing::AssertionFailure() << "expected " << expected.size() << " roots, got " << n;
  for (int i = 1; i <= n; ++i) {
    auto it = std::find_if(expected.begin(), expected.end(), [&](Complex e) {
      return std::abs(e.re - found[i].re) <= tol && std::abs(e.im - found[i].im) <= tol;
    });
    if (it == expected.end())
      return testing::AssertionFailure()
             << "root " << i << " (" << found[i].re << ", " << found[i].im << ") not expected";
    expected.erase(it);
  }
  return testing::AssertionSuccess();
}

struct RootCase {
  const char* name;
  CoeffList coeffs;
  std::vector<Complex> roots;
};

void PrintTo(const RootCase& c, std::ostream* os) { *os << c.name; }

class PolyRootsTest : public testing::TestWithParam<RootCase> {};

TEST_P(PolyRootsTest, FindsRootsOfKnownPolynomials) {
  const RootCase& c = GetParam();
  const auto [roots, degree, failed] = find_roots(c.coeffs);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(same_roots(roots, degree, c.roots, 1e-9));
  for (int i = degree + 1; i <= 5; ++i) EXPECT_EQ(roots[i], (Complex{0, 0})) << "entry " << i;
  // Complex roots come as a conjugate pair in adjacent entries.
  for (int i = 1; i <= degree; ++i) {
    if (roots[i].im == 0) continue;
    const bool before = i > 1 && roots[i - 1].re == roots[i].re && roots[i - 1].im == -roots[i].im;
    const bool after = i < 5 && roots[i + 1].re == roots[i].re && roots[i + 1].im == -roots[i].im;
    EXPECT_TRUE(before || after) << "root " << i << " has no conjugate beside it";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Polynomials, PolyRootsTest,
    testing::Values(RootCase{"TwoReal", {2, 3, 1}, {{-1, 0}, {-2, 0}}},
                    RootCase{"ConjugatePair", {5, 2, 1}, {{-1, 2}, {-1, -2}}},
                    RootCase{"NotMonic", {-6, 4, 2}, {{1, 0}, {-3, 0}}},  // 2(s - 1)(s + 3)
                    RootCase{"Linear", {3, 2}, {{-1.5, 0}}},
                    RootCase{"UnstablePair", {13, -4, 1}, {{2, 3}, {2, -3}}},
                    // (s + 1)(s + 2)(s + 3)(s² + 2s + 2)
                    RootCase{"DegreeFive",
                             {12, 34, 40, 25, 8, 1},
                             {{-1, 0}, {-2, 0}, {-3, 0}, {-1, 1}, {-1, -1}}},
                    // (s² + 1)(s² + 4s + 13): two pairs, one on the imaginary axis
                    RootCase{"TwoPairs", {13, 4, 14, 4, 1}, {{0, 1}, {0, -1}, {-2, 3}, {-2, -3}}},
                    // A top coefficient of at most 1e-10 does not count.
                    RootCase{"NegligibleTop", {2, 3, 1, 1e-11}, {{-1, 0}, {-2, 0}}},
                    RootCase{"Constant", {5, 0, 0, 0, 0, 0}, {}},
                    RootCase{"AllNegligible", {1e-11, -1e-11, 1e-12, 0, 5e-11, 9.9e-11}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Roots at the origin are split off exactly when the constant term is below (1e-4)^degree
// (1e-4 for degree 1).
struct OriginCase {
  const char* name;
  CoeffList coeffs;
  int exact_zeros;
};

void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.name; }

class OriginRootsTest : public testing::TestWithParam<OriginCase> {};

TEST_P(OriginRootsTest, SplitsOffExactZeros) {
  const OriginCase& c = GetParam();
  const auto [roots, degree, failed] = find_roots(c.coeffs);
  EXPECT_FALSE(failed);
  int zeros = 0;
  for (int i = 1; i <= degree; ++i) zeros += roots[i] == Complex{0, 0};
  EXPECT_EQ(zeros, c.exact_zeros);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, OriginRootsTest,
    testing::Values(OriginCase{"CubicWithDoubleOrigin", {0, 0, 1, 1}, 2},
                    // s(s + 1)(s + 2) + 1e-13: below (1e-4)³ = 1e-12
                    OriginCase{"ConstantBelowCubeTolerance", {1e-13, 2, 3, 1}, 1},
                    // 2e-12 is above (1e-4)³: a genuine small root near -1e-12
                    OriginCase{"ConstantAboveCubeTolerance", {2e-12, 2, 3, 1}, 0},
                    // degree 1 keeps the plain 1e-4
                    OriginCase{"LinearBelowTolerance", {5e-5, 1}, 1},
                    OriginCase{"LinearAboveTolerance", {2e-4, 1}, 0},
                    OriginCase{"PureFourthPower", {0, 0, 0, 0, 3}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolyRoots, CountsDegreeAndReportsRootsOfTinyConstantAsReal) {
  const auto [roots, degree, failed] = find_roots({1e-13, 2, 3, 1});
  EXPECT_EQ(degree, 3);
  EXPECT_TRUE(same_roots(roots, degree, {{0, 0}, {-1, 0}, {-2, 0}}, 1e-9));
}

TEST(PolyRoots, RepeatedRealRootsComeOutExactlyEqual) {
  struct Case {
    CoeffList coeffs;
    double root;
    int multiplicity;
  };
  for (const Case& c : {Case{{1, 3, 3, 1}, -1, 3},              // (s + 1)³
                        Case{{4, 4, 1}, -2, 2},                 // (s + 2)²
                        Case{{-0.125, 0.75, -1.5, 1}, 0.5, 3},  // (s - 0.5)³
                        Case{{0.0625, -0.5, 1.5, -2, 1}, 0.5, 4}}) {
    const auto [roots, degree, failed] = find_roots(c.coeffs);
    ASSERT_EQ(degree, c.multiplicity);
    EXPECT_FALSE(failed);
    for (int i = 1; i <= degree; ++i) {
      EXPECT_EQ(roots[i].im, 0.0);
      EXPECT_EQ(roots[i].re, roots[1].re) << "root " << i << " of " << c.multiplicity;
    }
    // A multiple root is only found to about the cube root of the value tolerance.
    EXPECT_NEAR(roots[1].re, c.root, 2e-3 * std::abs(c.root));
  }
}

TEST(PolyRoots, RootsFoundAfterDeflationArePolished) {
  // (s + 0.5)(s + 0.25)(s + 0.125)(s + 0.0625)(s + 4000): the small roots are found on
  // polynomials deflated by the large one; polishing on the original polynomial brings
  // them back to full precision (without it they are off by some 2e-13).
  const std::vector<Complex> spread{{-0.5, 0}, {-0.25, 0}, {-0.125, 0}, {-0.0625, 0}, {-4000, 0}};
  // exact: every product of these roots is a binary fraction
  const auto [roots, degree, failed] = find_roots(expand(spread, 1.0));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(same_roots(roots, degree, spread, 5e-14));
}

TEST(PolyRoots, NonConvergenceIsReportedAndTheRootsAreKept) {
  // 2e-10·s² + 1e308·s + 1: one root near -5e317, beyond the range of a double.
  const auto [roots, degree, failed] = find_roots({1, 1e308, 2e-10}, false);
  EXPECT_TRUE(failed);
  EXPECT_EQ(degree, 2);
  EXPECT_EQ(roots[5], (Complex{0, 0}));
}

TEST(PolyRoots, DistinctCloseRootsAreNotMerged) {
  // (s + 1)(s + 1.01): 1 % apart, ten times the merging distance.
  const auto [roots, degree, failed] = find_roots({1.01, 2.01, 1});
  EXPECT_TRUE(same_roots(roots, degree, {{-1, 0}, {-1.01, 0}}, 1e-9));
}

// --- canonical order -------------------------------------------------------------------

struct SortCase {
  const char* name;
  RootList in, out;
};

void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class RootsSortTest : public testing::TestWithParam<SortCase> {};

TEST_P(RootsSortTest, CanonicalOrder) {
  RootList r = GetParam().in;
  roots_sort(r);
  EXPECT_EQ(r, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RootsSortTest,
    testing::Values(
        SortCase{"PairsThenReal", list_of({{1, 0}, {-1, 1}, {-2, 3}, {-1, -1}, {-2, -3}}),
                 list_of({{-1, 1}, {-1, -1}, {-2, 3}, {-2, -3}, {1, 0}})},
        SortCase{"RealAscendingZerosLast", list_of({{-3, 0}, {0, 0}, {2, 0}}),
                 list_of({{-3, 0}, {2, 0}, {0, 0}})},
        SortCase{"NegativeImaginaryFirstKeepsItsSign",
                 list_of({{0, 0}, {2, 0}, {-1, -2}, {-5, 0}, {-1, 2}}),
                 list_of({{-1, -2}, {-1, 2}, {-5, 0}, {2, 0}, {0, 0}})},
        SortCase{"Duplicates", list_of({{-1, 0}, {-2, 0}, {-1, 0}}),
                 list_of({{-2, 0}, {-1, 0}, {-1, 0}})},
        // Without its partner a complex root still takes two places.
        SortCase{"UnpairedComplex", list_of({{3, 0}, {1, 1}}), list_of({{1, 1}, {0, 0}, {3, 0}})},
        // Very large real roots are kept, in order.
        SortCase{"HugeRealRoot", list_of({{2e10, 0}, {-1, 0}, {-3e12, 0}}),
                 list_of({{-3e12, 0}, {-1, 0}, {2e10, 0}})}),
    [](const auto& info) { return std::string(info.param.name); });

// --- polynomial from roots ---------------------------------------------------------------

TEST(PolyFromRoots, ExpandsTheMonicProduct) {
  struct Case {
    RootList roots;
    uint8_t n;
    CoeffList coeffs;
  };
  for (const Case& c :
       {Case{list_of({{5, 5}}), 0, {1, 0, 0, 0, 0, 0}},
        Case{list_of({{-1, 0}, {-2, 0}}), 2, {2, 3, 1, 0, 0, 0}},
        Case{list_of({{-1, 2}, {-1, -2}}), 2, {5, 2, 1, 0, 0, 0}},
        // only the first n entries take part
        Case{list_of({{3, 0}, {7, 0}}), 1, {-3, 1, 0, 0, 0, 0}},
        Case{list_of({{0, 0}, {0, 0}, {-1, 0}}), 3, {0, 0, 1, 1, 0, 0}},
        Case{list_of({{-1, 0}, {-2, 0}, {-3, 0}, {-1, 1}, {-1, -1}}), 5, {12, 34, 40, 25, 8, 1}}}) {
    CoeffList coeffs;
    coeffs.fill(99);
    poly_from_roots(c.roots, c.n, coeffs);
    for (int k = 0; k <= 5; ++k) EXPECT_NEAR(coeffs[k], c.coeffs[k], 1e-12) << "s^" << k;
  }
}

// --- round trips over random polynomials --------------------------------------------------

// Roots of degree 1 to 4, real or in conjugate pairs, on both sides of the imaginary axis,
// kept at least 0.5 apart so that each is well conditioned.
std::vector<Complex> random_roots(std::mt19937& rng) {
  std::uniform_int_distribution<int> degree_of(1, 4);
  std::uniform_real_distribution<double> part(-5, 5), imag(0.5, 5), coin(0, 1);
  const int degree = degree_of(rng);
  std::vector<Complex> roots;
  auto far_enough = [&](Complex z) {
    for (Complex r : roots)
      if (std::hypot(r.re - z.re, r.im - z.im) < 0.5) return false;
    return std::abs(z.re) > 0.01 || z.im != 0;
  };
  while (static_cast<int>(roots.size()) < degree) {
    if (degree - static_cast<int>(roots.size()) >= 2 && coin(rng) < 0.5) {
      const Complex z{part(rng), imag(rng)};
      if (!far_enough(z)) continue;
      roots.push_back(z);
      roots.push_back({z.re, -z.im});
    } else {
      const Complex z{part(rng), 0};
      if (far_enough(z)) roots.push_back(z);
    }
  }
  return roots;
}

TEST(PolyRootsProperty, RandomPolynomialsGiveBackTheirRoots) {
  std::mt19937 rng(20240611);
  for (int trial = 0; trial < 500; ++trial) {
    const std::vector<Complex> expected = random_roots(rng);
    const CoeffList coeffs = expand(expected, 1.0);
    const auto [roots, degree, failed] = find_roots(coeffs);
    ASSERT_FALSE(failed) << "trial " << trial;
    ASSERT_TRUE(same_roots(roots, degree, expected, 1e-7)) << "trial " << trial;
  }
}

TEST(PoleZeroProperty, ConversionAndRebuildKeepTheTransferFunction) {
  // num = b·∏(s - z), den = a·∏(s - p): afterwards den is the monic ∏(s - p) and num is
  // (b/a)·∏(s - z), so both equal the originals divided by a, to within 1e-6 of the
  // largest coefficient.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> gain(0.2, 5), sign(-1, 1);
  for (int trial = 0; trial < 300; ++trial) {
    const std::vector<Complex> p = random_roots(rng), z = random_roots(rng);
    const double a = gain(rng) * (sign(rng) < 0 ? -1 : 1), b = gain(rng);
    const CoeffList den0 = expand(p, a), num0 = expand(z, b);

    RootList poles, zeros;
    uint8_t np = 0, nz = 0;
    CoeffList den = den0, num = num0;
    double rlg = 0, bode = 0;
    bool failed = true;
    pole_zero_convert(poles, zeros, np, nz, den, num, rlg, bode, failed);
    ASSERT_FALSE(failed) << "trial " << trial;
    EXPECT_EQ(np, p.size());
    EXPECT_EQ(nz, z.size());
    EXPECT_NEAR(rlg, b / a, 1e-12 * std::abs(b / a));
    EXPECT_EQ(den[np], 1.0);
    double scale_den = 0, scale_num = 0;
    for (int k = 0; k <= 5; ++k) {
      scale_den = std::max(scale_den, std::abs(den0[k] / a));
      scale_num = std::max(scale_num, std::abs(num0[k] / a));
    }
    for (int k = 0; k <= 5; ++k) {
      EXPECT_NEAR(den[k], den0[k] / a, 1e-6 * scale_den) << "trial " << trial << " s^" << k;
      EXPECT_NEAR(num[k], num0[k] / a, 1e-6 * scale_num) << "trial " << trial << " s^" << k;
    }
    // Poles in canonical order: sorting again changes nothing.
    RootList again = poles;
    roots_sort(again);
    EXPECT_EQ(again, poles);
    // Gain of the time-constant form: G(0) here, as no root lies at the origin.
    EXPECT_NEAR(bode, num0[0] / den0[0], 1e-6 * std::abs(num0[0] / den0[0]));
  }
}

}  // namespace
