#pragma once
#include <initializer_list>
#include <vector>

#include "numeric/roots.h"
#include "system/system_record.h"

// A system record as the editors leave it: sorted roots, den the monic pole product,
// num = K times the monic zero product.
inline SystemRecord system_from_roots(const std::vector<Complex>& poles,
                                      const std::vector<Complex>& zeros, double K,
                                      bool discrete = false, double T = 0) {
  SystemRecord s;
  s.discrete = discrete;
  s.sample_time = T;
  s.root_locus_gain = K;
  for (const Complex& p : poles) s.poles[++s.pole_count] = p;
  for (const Complex& z : zeros) s.zeros[++s.zero_count] = z;
  roots_sort(s.poles);
  roots_sort(s.zeros);
  poly_from_roots(s.poles, s.pole_count, s.den);
  poly_from_roots(s.zeros, s.zero_count, s.num);
  for (double& c : s.num) c *= K;
  // Gain of the time-constant form: ratio of the lowest non-vanishing coefficients.
  int i = 0, j = 0;
  while (i < 5 && s.num[i] == 0) ++i;
  while (j < 5 && s.den[j] == 0) ++j;
  s.bode_gain = s.num[i] / s.den[j];
  return s;
}

inline Complex real_root(double x) { return Complex{x, 0}; }
