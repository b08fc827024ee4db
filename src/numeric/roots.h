#pragma once
#include <array>
#include <cstdint>

#include "numeric/complex.h"

// Polynomial coefficients in ascending powers: element k is the coefficient of s^k (or
// z^k). The degree is kept beside the list.
using CoeffList = std::array<double, 6>;

// All roots of the polynomial: roots[1..degree] receive them, the other entries are 0.
// Coefficients below 1e-10 at the top do not count towards the degree; a near-zero
// constant term (relative to the leading coefficient) splits off exact roots at 0. A
// repeated root comes out exactly repeated; roots that are close but distinct stay
// apart. Every root is refined to full precision. failed: at least one root did not
// converge, or the roots do not satisfy the polynomial to the accuracy of the
// arithmetic (they are still returned as found, with 0 for a value out of range).
void poly_roots(const CoeffList& coeffs, RootList& roots, uint8_t& degree, bool& failed);

// Canonical order of all five entries: conjugate pairs first, each root followed by its
// conjugate, in the order they appear; then non-zero real roots ascending; zeros last.
void roots_sort(RootList& roots);

// coeffs := real parts of the coefficients of the monic product of (x - roots[i]),
// i = 1..n; all six entries are written.
void poly_from_roots(const RootList& roots, uint8_t n, CoeffList& coeffs);

// Turns a system in coefficient form (den, num) into pole-zero-gain form, then rebuilds
// den and num from the sorted roots (den monic, num = root_locus_gain times monic).
// When the roots cannot be found (or den is 0 everywhere) the conversion stops there,
// leaving what was already written, and failed is set; bode_gain, the ratio of the
// lowest non-zero coefficients, is computed in every case where den has one.
void pole_zero_convert(RootList& poles, RootList& zeros, uint8_t& pole_count, uint8_t& zero_count,
                       CoeffList& den, CoeffList& num, double& root_locus_gain, double& bode_gain,
                       bool& failed);
