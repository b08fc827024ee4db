#pragma once

#include "system/system_record.h"

// After the poles or zeros of a record were changed in place: sorts both lists, makes
// den the monic pole product and num the zero product, derives one gain from the other
// (root_locus_gain from bode_gain when bode_is_given, otherwise the reverse) and scales
// num by root_locus_gain.
void system_polynomials_rebuild(SystemRecord& s, bool bode_is_given);
