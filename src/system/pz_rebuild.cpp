/*
 * Brings a record back into step after its roots changed: the roots yield both polynomials, and
 * the given gain yields the other through the ratio of the lowest nonzero coefficients.
 */
#include "system/pz_rebuild.h"

#include "numeric/roots.h"
#include "system/editor_frame.h"

void system_polynomials_rebuild(SystemRecord& s, bool bode_is_given) {
  roots_sort(s.poles);
  roots_sort(s.zeros);
  poly_from_roots(s.poles, s.pole_count, s.den);
  poly_from_roots(s.zeros, s.zero_count, s.num);  // monic for now
  // With num s + 2 and den s^2 + 4s, a Bode gain of 3 gives a root locus gain of 3 * 4 / 2 = 6.
  const long double num_low = s.num[lowest_nonzero(s.num)];
  const long double den_low = s.den[lowest_nonzero(s.den)];
  if (bode_is_given)
    s.root_locus_gain = static_cast<double>(s.bode_gain * den_low / num_low);
  else
    s.bode_gain = static_cast<double>(s.root_locus_gain * num_low / den_low);
  for (double& c : s.num) c = static_cast<double>(static_cast<long double>(s.root_locus_gain) * c);
}
