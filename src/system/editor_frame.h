#pragma once
#include <cstdint>
#include <functional>

#include "numeric/roots.h"
#include "platform/fixed_text.h"
#include "system/system_record.h"

// Pieces the form editors share beside the header and the confirmation.

// At (1, 2): the name prompt and up to 20 characters, then the name centred on row 2.
// Esc (while it cancels) and Alt+X leave with edit_cancelled.
void name_entry(FixedText<20>& name, uint8_t& name_column);

// After a cancelled editor: no roots and no polynomials in work_system.
void editor_cancel_cleanup();
// At the end of every editor: cursor off, help and Esc no longer active, no click zones.
void editor_end_cleanup();

// A count of poles or zeros at the cursor; more than four becomes four.
uint8_t count_read();
// A real at the cursor that accept() must take; a value it refuses gets the unreadable
// message right of the field and the field is read again.
long double checked_real_read(int width, int decimals,
                              const std::function<bool(long double)>& accept);
// The sampling time at the cursor: a positive number of seconds.
double sample_time_read();
// The gain at the cursor (after its prompt), Bode gain or root-locus gain, with the other
// one derived from the lowest non-zero coefficients of work_system's polynomials (num
// still monic). Refuses a gain that would overflow the record.
void gain_entry(bool bode_form);
// Scales the monic numerator of work_system by its root-locus gain.
void numerator_scale();

// Lowest index whose coefficient counts as non-zero in the gain of the time-constant
// form (0 when there is none).
int lowest_nonzero(const CoeffList& c);
bool finite_double(long double x);
// Every coefficient 0: no polynomial at all, which no accepted system may have as its
// denominator.
bool coeffs_all_zero(const CoeffList& c);
// The box that says so over the middle of the screen; waits for a key.
void zero_denominator_box();
bool coeffs_finite(const CoeffList& c);
bool record_finite(const SystemRecord& s);
