/*
 * Places the cursor at column 1, row 11, runs the pole-zero conversion on the caller's data, and
 * shows the message box if it failed.
 */
#include "numeric/root_failure.h"

#include "numeric/roots.h"
#include "platform/console.h"

void poly_to_pole_zero(RootList& poles, RootList& zeros, uint8_t& pole_count, uint8_t& zero_count,
                       CoeffList& den, CoeffList& num, double& root_locus_gain, double& bode_gain,
                       bool& failed) {
  pc::gotoxy(1, 11);
  pole_zero_convert(poles, zeros, pole_count, zero_count, den, num, root_locus_gain, bode_gain,
                    failed);
  if (failed) root_failure_box();
}
