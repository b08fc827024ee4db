#pragma once
#include <string>

#include "numeric/roots.h"
#include "stability/eps_value.h"
#include "numeric/long_poly.h"

// The texts the stability screen writes: numbers, polynomials and array entries, in
// code page 437 (ε is 0xEE, ² is 0xFD). Pure functions of their values.

// The program's short number form (number_short).
std::string stability_number(long double x);
// The same, or p/q where exact is set and the value is a short fraction.
std::string stability_value(long double x, bool exact);

// c[degree]·v^degree + ... + c[0], highest power first: "s^3 + 3s^2 + 2s + 6".
std::string polynomial_text(const CoeffList& c, int degree, char variable, bool exact);
std::string polynomial_text(const LongPoly& p, char variable, bool exact);

// An array entry: a number, ε, or a function of ε such as "(2ε-3)/ε"; where that does
// not fit in width, its dominant term for ε -> 0+ with "≈" before it ("≈-3/ε").
std::string eps_entry_text(const EpsValue& v, bool exact, size_t width);

// A root as "-1.5", "±2j" pairs written by the caller: "0.29+1.42j".
std::string root_text(Complex z);
