#pragma once
#include <cstdint>

#include "numeric/complex.h"
#include "numeric/roots.h"
#include "stability/eps_value.h"

// The Routh array of a real polynomial of degree <= 4, written out row by row as a
// textbook does, with both special cases: a zero in the first column of a row that is
// not all zero (replaced by ε, signs taken for ε -> 0+) and a row of zeros (replaced by
// the derivative of the auxiliary polynomial made from the row above).

constexpr int kRouthMaxDegree = 4;
constexpr int kRouthRows = kRouthMaxDegree + 1;
constexpr int kRouthColumns = kRouthMaxDegree / 2 + 1;
// A value that cancels to within this fraction of the terms it came from is too close
// to zero for its sign to mean anything: it is taken as an exact zero.
constexpr long double kSignTolerance = 1e-9L;
// An auxiliary root whose real part is below this fraction of its modulus (plus one)
// lies on the imaginary axis.
constexpr double kAxisTolerance = 1e-6;

struct RouthArray {
  uint8_t degree = 0;        // of the polynomial as given (roots at 0 included)
  uint8_t origin_roots = 0;  // constant terms that were zero: roots at s = 0 split off
  bool sign_flipped = false; // multiplied by -1 so the leading coefficient is positive
  bool empty = true;         // nothing to test: a constant polynomial
  // Rows of the array, row r standing for the power s^(degree - origin_roots - r).
  uint8_t row_count = 0;
  EpsValue entry[kRouthRows][kRouthColumns];
  bool epsilon_row[kRouthRows] = {};     // its first entry, 0, was replaced by ε
  bool derivative_row[kRouthRows] = {};  // a row of zeros replaced by the derivative
  int first_column_sign[kRouthRows] = {};
  bool sign_change_below[kRouthRows] = {};  // the sign changes between row r and r + 1
  // The first row of zeros: the auxiliary polynomial (ascending powers of s) of the row
  // above it and its roots, which lie symmetric about the origin.
  int8_t zero_row = -1;
  CoeffList auxiliary{};
  uint8_t auxiliary_degree = 0;
  RootList auxiliary_roots{};
  bool auxiliary_failed = false;

  uint8_t sign_changes = 0;
  uint8_t right_half = 0;  // roots with Re s > 0
  uint8_t on_axis = 0;     // roots on the imaginary axis (those at 0 included)
  uint8_t left_half = 0;
  bool uses_epsilon = false;
  // A constant polynomial has no roots to be unstable.
  bool stable() const { return right_half == 0 && on_axis == 0; }
  // The power of s that row r stands for.
  int power(int r) const { return degree - origin_roots - r; }
};

// coeffs[k] is the coefficient of s^k, k = 0..degree; coeffs[degree] must not be 0.
RouthArray routh_array(const CoeffList& coeffs, uint8_t degree);
