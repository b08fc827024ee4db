#pragma once
#include <cstdint>

#include "numeric/complex.h"

// Typing one list of roots, poles (list 1) or zeros (list 2), on rows 7..10 or 18..21:
// as real and imaginary part, or as modulus and angle with root_form_flag. A complex
// root brings its conjugate into the next entry at once, so complex pairs come first
// and real roots after them. The list is left in roots_sort order, or as typed when sort
// is false. Stops at a cancelled prompt with edit_cancelled set.
void roots_entry(RootList& list, uint8_t count, int list_number, bool root_form_flag,
                 bool sort = true);

// Whether the monic polynomial of roots 1..n keeps every coefficient finite.
bool roots_poly_finite(const RootList& list, int n);
