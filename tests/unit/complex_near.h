#pragma once
#include <gtest/gtest.h>

#include "numeric/complex.h"

inline void PrintTo(Complex z, std::ostream* os) { *os << "(" << z.re << ", " << z.im << ")"; }

// Both parts of a complex number within tol of the expected ones.
inline testing::AssertionResult complex_near(Complex actual, Complex expected, double tol) {
  if (std::abs(actual.re - expected.re) <= tol && std::abs(actual.im - expected.im) <= tol)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got (" << actual.re << ", " << actual.im << "), expected ("
                                     << expected.re << ", " << expected.im << ") within " << tol;
}
