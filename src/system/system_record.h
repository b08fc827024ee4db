#pragma once
#include <cstdint>

#include "numeric/complex.h"
#include "numeric/roots.h"
#include "numeric/tf_eval.h"
#include "platform/fixed_text.h"

// One SISO system of order at most four, continuous G(s) or discrete G(z), held in
// pole-zero-gain form and in coefficient form at once. Every editor keeps the two forms
// consistent. A default-constructed record is the empty system.
struct SystemRecord {
  bool discrete = false;         // false: G(s); true: G(z) with sample_time
  uint8_t pole_count = 0;        // degree of den
  uint8_t zero_count = 0;        // degree of num
  RootList poles{};              // entries 1..pole_count, in roots_sort order
  RootList zeros{};              // entries 1..zero_count
  CoeffList den{};               // ascending powers, monic: den[pole_count] = 1
  CoeffList num{};               // root_locus_gain times the monic zero product
  double bode_gain = 1.0;        // gain of the time-constant form
  double root_locus_gain = 1.0;  // the factor K of the pole-zero form
  double error_constant = 0;     // Kp, Kv, Ka, ... for type_number, from system_normalise
  double sample_time = 0;        // seconds; 0 for a continuous system
  int16_t type_number = 0;       // poles minus zeros at s = 0 (z = 1), from system_normalise
  FixedText<20> name;            // the user's name for the system
  uint8_t name_column = 40;      // column at which name stands centred

  bool operator==(const SystemRecord&) const = default;
};

// The system in use; it changes only by acceptance of work_system and at start-up.
extern SystemRecord current_system;
// The working copy that editors, the file loader and the analysis screens fill.
extern SystemRecord work_system;

void system_copy(const SystemRecord& from, SystemRecord& to);

// The parts of a system the frequency searches evaluate.
FreqSystem freq_system_of(const SystemRecord& s);

// Derives type_number and error_constant of work_system from its polynomials and, for a
// discrete system, its sample_time; changes nothing else.
void system_normalise();

// Start-up: both records hold the empty system.
void system_record_init();
