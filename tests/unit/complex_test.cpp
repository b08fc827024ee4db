#include "numeric/complex.h"

#include <cmath>
#include <numbers>

#include "complex_near.h"

namespace {

constexpr double pi = std::numbers::pi;

struct AngleCase {
  Complex z;
  double phase;  // plot phase, (-3π/2, π/2]
  double arg;    // principal argument, (-π, π]
};

void PrintTo(const AngleCase& c, std::ostream* os) { PrintTo(c.z, os); }

class AngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleTest, PhaseAndArgument) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(cx_phase(c.z), c.phase, 1e-15);
  EXPECT_NEAR(cx_arg(c.z), c.arg, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, AngleTest,
    testing::Values(AngleCase{{0, 0}, pi / 2, 0},  // the origin
                    AngleCase{{-1, 0}, -pi, pi},   // negative real: -π for plots
                    AngleCase{{-1, 1}, -5 * pi / 4, 3 * pi / 4},
                    AngleCase{{-1, -1}, -3 * pi / 4, -3 * pi / 4},
                    AngleCase{{1, 1}, pi / 4, pi / 4}, AngleCase{{2, -2}, -pi / 4, -pi / 4},
                    AngleCase{{0, 3}, pi / 2, pi / 2}, AngleCase{{0, -3}, -pi / 2, -pi / 2},
                    // A real part below 1e-10 counts as 0; for the plot phase the
                    // imaginary part must be below -1e-10 to give -π/2.
                    AngleCase{{1e-11, -1e-11}, pi / 2, -pi / 2},
                    AngleCase{{-1e-11, 5}, pi / 2, pi / 2},
                    // Exactly 0 imaginary with a negligible real part: argument 0.
                    AngleCase{{1e-11, 0}, pi / 2, 0},
                    AngleCase{{-std::sqrt(3.0), -1}, -5 * pi / 6, -5 * pi / 6},
                    AngleCase{{-std::sqrt(3.0), 1}, -7 * pi / 6, 5 * pi / 6}));

TEST(ComplexArithmetic, FieldOperations) {
  const Complex a{1, 2}, b{3, 4};
  Complex r;
  cx_add(a, b, r);
  EXPECT_EQ(r, (Complex{4, 6}));
  cx_sub(a, b, r);
  EXPECT_EQ(r, (Complex{-2, -2}));
  cx_mul(a, b, r);
  EXPECT_EQ(r, (Complex{-5, 10}));
  cx_div(a, b, r);  // (1 + 2j)(3 - 4j) / 25 = (11 + 2j) / 25
  EXPECT_TRUE(complex_near(r, {0.44, 0.08}, 1e-16));
  cx_scale(-2, a, r);
  EXPECT_EQ(r, (Complex{-2, -4}));
  cx_neg(a, r);
  EXPECT_EQ(r, (Complex{-1, -2}));
  cx_zero(r);
  EXPECT_EQ(r, (Complex{0, 0}));
  EXPECT_DOUBLE_EQ(cx_abs({3, -4}), 5);
}

TEST(ComplexArithmetic, ResultMayBeAnOperand) {
  Complex z{1, 2};
  cx_conj(z, z);
  EXPECT_EQ(z, (Complex{1, -2}));
  z = {1, 2};
  cx_mul(z, Complex{3, 4}, z);
  EXPECT_EQ(z, (Complex{-5, 10}));
  z = {1, 2};
  cx_mul(z, z, z);  // (1 + 2j)² = -3 + 4j
  EXPECT_EQ(z, (Complex{-3, 4}));
  z = {-5, 10};
  cx_div(z, z, z);
  EXPECT_TRUE(complex_near(z, {1, 0}, 1e-16));
}

TEST(ComplexArithmetic, IntermediatesAreExtendedPrecision) {
  // (1 + 2^-30)(1 - 2^-30) - 1·1 = -2^-60, which double arithmetic rounds to 0.
  const double e = std::ldexp(1.0, -30);
  Complex r;
  cx_mul({1 + e, 1}, {1 - e, 1}, r);
  EXPECT_EQ(r.re, -std::ldexp(1.0, -60));
  // The squares overflow a double but not the extended format.
  EXPECT_NEAR(cx_abs({1e200, 1e200}) / 1e200, std::sqrt(2.0), 1e-15);
}

struct SqrtCase {
  Complex z, root;
};

void PrintTo(const SqrtCase& c, std::ostream* os) { PrintTo(c.z, os); }

class SqrtTest : public testing::TestWithParam<SqrtCase> {};

TEST_P(SqrtTest, PrincipalRoot) {
  Complex r;
  cx_sqrt(GetParam().z, r);
  EXPECT_TRUE(complex_near(r, GetParam().root, 1e-9));
  EXPECT_GE(r.re, 0.0);
  Complex square;
  cx_mul(r, r, square);
  EXPECT_TRUE(complex_near(square, GetParam().z, 1e-9));
}

INSTANTIATE_TEST_SUITE_P(Roots, SqrtTest,
                         testing::Values(SqrtCase{{4, 0}, {2, 0}}, SqrtCase{{-4, 0}, {0, 2}},
                                         SqrtCase{{-4, -0.000001}, {0.00000025, -2}},
                                         SqrtCase{{3, 4}, {2, 1}}, SqrtCase{{0, 2}, {1, 1}},
                                         SqrtCase{{-3, -4}, {1, -2}}, SqrtCase{{0, 0}, {0, 0}}));

TEST(PolarForm, Conversions) {
  Complex p;
  cx_to_polar({-1, 1}, p);
  EXPECT_NEAR(p.re, std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(p.im, 3 * pi / 4, 1e-15);
  Complex a;
  cx_from_polar({2, pi / 3}, a);
  EXPECT_TRUE(complex_near(a, {1, std::sqrt(3.0)}, 1e-15));
  EXPECT_NEAR(polar_re({2, pi / 3}), 1, 1e-15);
  EXPECT_NEAR(polar_im({2, -pi / 6}), -1, 1e-15);
}

TEST(PolarForm, RootListToPolar) {
  RootList roots{}, out{};
  roots[1] = {-2, 0};
  roots[2] = {0, -3};
  roots[3] = {5, 5};
  out[3] = {7, 7};
  roots_to_polar(2, roots, out);
  EXPECT_TRUE(complex_near(out[1], {2, pi}, 1e-15));
  EXPECT_TRUE(complex_near(out[2], {3, -pi / 2}, 1e-15));
  EXPECT_EQ(out[3], (Complex{7, 7}));  // beyond n: untouched
  roots_to_polar(2, roots, roots);     // in place
  EXPECT_TRUE(complex_near(roots[1], {2, pi}, 1e-15));
}

TEST(PolarForm, RootListFromPolarOnlyWhereFlagged) {
  RootList polar{}, out{};
  PolarFlags flags{};
  polar[1] = {2, pi};       // angle π: exactly real
  polar[2] = {1, 0.00005};  // imaginary part below 1e-4 of the real part: real
  polar[3] = {1, 0.0002};   // above it: stays complex
  polar[4] = {9, 1};        // not flagged
  polar[5] = {3, pi / 2};   // purely imaginary: the real part is rounding noise
  flags[1] = flags[2] = flags[3] = flags[5] = true;
  out[4] = {-7, 0};
  roots_from_polar(5, flags, polar, out);
  EXPECT_EQ(out[1], (Complex{-2, 0}));
  EXPECT_EQ(out[2].im, 0.0);
  EXPECT_NEAR(out[2].re, 1, 1e-8);
  EXPECT_NEAR(out[3].im, std::sin(0.0002), 1e-15);
  EXPECT_EQ(out[4], (Complex{-7, 0}));
  EXPECT_TRUE(complex_near(out[5], {0, 3}, 1e-15));
}

}  // namespace
