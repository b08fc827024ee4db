/*
 * Turns numbers, polynomials, roots and array entries that depend on ε into strings. Polynomial
 * coefficients go through stability_value, which chooses between a fraction and the short decimal
 * form; term_text adds sign and power, and polynomial_text joins the terms. eps_entry_text writes
 * its numerator and denominator as two such polynomials with ε as the variable. Nothing is kept
 * between calls.
 */
#include "stability/stability_text.h"

#include <cmath>
#include <cstdio>

#include "stability/fraction.h"
#include "tui/number_output.h"

namespace {

constexpr char kEpsilon = '\xEE';
constexpr const char* kAbout = "\xF7";  // ≈
// Below this a value is rounding left over from a cancellation.
constexpr long double kShownZero = 1e-12L;

// One term of a polynomial: its coefficient text (1 and -1 left out before a power).
std::string term_text(long double c, int power, char variable, bool exact, bool first) {
  std::string sign;
  long double magnitude = c;
  if (!first) {
    sign = c < 0 ? " - " : " + ";
    magnitude = std::fabs(c);
  }
  std::string coefficient = stability_value(magnitude, exact);
  // The finished text is compared, so a coefficient that merely rounds to 1 is dropped too. "-1"
  // can occur only in the first term, which keeps its sign in the number: -1 at power 2 gives
  // "-s^2".
  if (power > 0 && (coefficient == "1" || coefficient == "-1"))
    coefficient = coefficient == "1" ? "" : "-";
  // Without the brackets 1/2 at power 1 would read "1/2s", with the variable seemingly in the
  // denominator.
  if (power > 0 && coefficient.find('/') != std::string::npos) coefficient = "(" + coefficient + ")";
  std::string v;
  if (power >= 1) v = std::string(1, variable);
  if (power >= 2) v += "^" + std::to_string(power);
  return sign + coefficient + v;
}

}  // namespace

std::string stability_number(long double x) { return number_short(x); }

std::string stability_value(long double x, bool exact) {
  Fraction f;
  if (exact && fraction_of(x, f) && f.denominator != 1)
    return std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
  return stability_number(x);
}

std::string polynomial_text(const CoeffList& c, int degree, char variable, bool exact) {
  LongPoly p;
  for (int k = 0; k <= degree; ++k) p.c[k] = c[k];
  return polynomial_text(p, variable, exact);
}

std::string polynomial_text(const LongPoly& p, char variable, bool exact) {
  const int d = p.degree();
  if (d < 0) return "0";
  std::string out;
  for (int k = d; k >= 0; --k) {
    if (p.c[k] == 0) continue;
    out += term_text(p.c[k], k, variable, exact, out.empty());
  }
  return out;
}

std::string eps_entry_text(const EpsValue& v, bool exact, size_t width) {
  if (!v.has_epsilon()) return stability_value(v.value(), exact);
  const int num_terms = [&] {
    int n = 0;
    for (long double c : v.num.c) n += c != 0;
    return n;
  }();
  const int den_degree = v.den.degree();
  std::string num = polynomial_text(v.num, kEpsilon, exact);
  std::string full;
  if (den_degree == 0 && v.den.c[0] == 1) {
    full = num;
  } else {
    const int den_terms = [&] {
      int n = 0;
      for (long double c : v.den.c) n += c != 0;
      return n;
    }();
    const std::string den = polynomial_text(v.den, kEpsilon, exact);
    full = (num_terms > 1 ? "(" + num + ")" : num) + "/" + (den_terms > 1 ? "(" + den + ")" : den);
  }
  // Blanks around the signs are dropped inside an entry: it is one value.
  std::string compact;
  for (size_t i = 0; i < full.size(); ++i)
    if (full[i] != ' ') compact += full[i];
  // One byte is one character in this code page, so size() is the width on screen. (2ε - 3)/ε
  // shrinks to 8 characters; in a width of 7 it gives way to its leading term, coefficient -3 and
  // power -1, written "≈-3/ε".
  if (compact.size() <= width) return compact;
  long double coefficient = 0;
  int power = 0;
  v.leading_term(coefficient, power);
  std::string term = stability_value(coefficient, exact);
  if (power > 0) term += std::string(1, kEpsilon) + (power > 1 ? "^" + std::to_string(power) : "");
  if (power < 0) term += "/" + std::string(1, kEpsilon) + (power < -1 ? "^" + std::to_string(-power) : "");
  return std::string(kAbout) + term;
}

std::string root_text(Complex z) {
  if (z.im == 0) return stability_number(z.re);
  const std::string im = stability_number(std::fabs(z.im));
  // A real part of 1e-15 beside 2j is dropped and leaves "2j".
  if (std::fabs(z.re) < kShownZero) return (z.im < 0 ? "-" : "") + im + "j";
  return stability_number(z.re) + (z.im < 0 ? "-" : "+") + im + "j";
}
