#pragma once
#include <cstdint>

#include "numeric/roots.h"
#include "stability/routh.h"

// The Jury table of a real polynomial P(z) of degree <= 4 (coefficients a0..an,
// ascending), as a textbook writes it: the necessary conditions P(1) > 0,
// (-1)^n P(-1) > 0 and |a0| < an, then the rows
//   a0 a1 ... an / an ... a0,   b_k = a0·a_k − an·a_(n−k),   c_k = b0·b_k − b_(n−1)·b_(n−1−k)
// each followed by its reverse, with the conditions |b0| > |b_(n−1)|, |c0| > |c_(n−2)|.
// The roots outside the unit circle are counted by the same reduction carried down to a
// constant; where a step would divide by zero the count falls back to the bilinear
// transform z = (1 + w)/(1 − w) and the Routh array of the transformed polynomial.

constexpr int kJuryRows = 5;  // 2n − 3 for n = 4
constexpr int kJuryConditions = 5;

struct JuryTable {
  uint8_t degree = 0;
  bool sign_flipped = false;  // multiplied by -1 so the leading coefficient is positive
  long double p_at_one = 0, p_at_minus_one = 0;
  // Conditions in order: P(1) > 0, (−1)^n P(−1) > 0, |a0| < an, |b0| > |b_(n−1)|, ...
  uint8_t condition_count = 0;
  bool condition_met[kJuryConditions] = {};
  // Rows as written (row 2k + 1 is the reverse of row 2k), entry j of row r.
  uint8_t row_count = 0;
  uint8_t row_length[kJuryRows] = {};
  long double row[kJuryRows][kRouthMaxDegree + 1] = {};

  bool stable = false;  // every condition met
  // The count: a zero where the reduction would divide made it singular.
  bool singular = false;
  uint8_t outside = 0, on_circle = 0, inside = 0;
  // The fallback, filled when singular: Q(w) = (1 − w)^n P((1 + w)/(1 − w)).
  CoeffList bilinear{};
  uint8_t bilinear_degree = 0;
  uint8_t roots_at_minus_one = 0;  // the degree Q lost: roots of P at z = −1
  RouthArray bilinear_routh;
};

// coeffs[k] is the coefficient of z^k, k = 0..degree; coeffs[degree] must not be 0.
JuryTable jury_table(const CoeffList& coeffs, uint8_t degree);

// Q(w) = (1 − w)^n P((1 + w)/(1 − w)), ascending; its true degree (below n where P has
// roots at z = −1) in q_degree.
void bilinear_transform(const CoeffList& p, uint8_t n, CoeffList& q, uint8_t& q_degree);
