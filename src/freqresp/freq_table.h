#pragma once
#include <vector>

// The frequencies of the frequency-response table: from omega_lo upward in steps of one
// unit of the current decade (0.1 0.2 ... 0.9 1 2 ... 9 10 20 ...), each rounded to one
// significant digit so that the steps add up exactly.

// The table never grows past this many rows.
constexpr int kTableMaxRows = 76;

// The decade of omega: trunc(log10 ω + 0.037), one lower when that sum is negative. The
// 0.037 lets a value a little under a power of ten (0.9999 after adding up tenths)
// count as that power.
int table_decade(double omega);

// The rows' frequencies: the first is omega_lo, and the table ends after 76 rows or
// after the first frequency beyond omega_hi, which still gets its row. Both ends must
// be positive.
std::vector<double> table_frequencies(double omega_lo, double omega_hi);
