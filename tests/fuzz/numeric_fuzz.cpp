// The computations behind every screen, on arbitrary coefficients (0, denormals, the
// largest reals, NaN, Inf): each returns or reports its failure, and what it reports
// as found holds no NaN or Inf for a screen to print.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "numeric/roots.h"
#include "system/editor_frame.h"
#include "system/root_failure.h"
#include "system/system_record.h"
#include "timeresp/expansion.h"
#include "timeresp/time_entries.h"

namespace {

// The input is text: the den coefficients, the num coefficients (ascending powers, five
// each, as a record of order four holds them), then the sample time; a value of 0 or more for the sample time makes the
// system discrete. Missing numbers are 0. strtod reads nan, inf, hex and denormals.
struct FuzzSystem {
  CoeffList den{}, num{};
  double sample_time = -1;
};

FuzzSystem parse(const std::string& text) {
  FuzzSystem s;
  const char* p = text.c_str();
  double* slots[11];
  for (int k = 0; k < 5; ++k) slots[k] = &s.den[static_cast<size_t>(k)];
  for (int k = 0; k < 5; ++k) slots[5 + k] = &s.num[static_cast<size_t>(k)];
  slots[10] = &s.sample_time;
  for (double* slot : slots) {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) break;
    *slot = v;
    p = end;
  }
  return s;
}

bool roots_finite(const RootList& r, int n) {
  for (int i = 1; i <= n; ++i)
    if (!std::isfinite(r[i].re) || !std::isfinite(r[i].im)) return false;
  return true;
}

void check_expansion(const ResponseExpansion& ex) {
  if (!ex.expansion_done || ex.expansion_failed) return;
  for (int k = 1; k <= ex.complex_count; ++k)
    if (!std::isfinite(ex.residues[k].re) || !std::isfinite(ex.residues[k].im)) std::abort();
  for (int g = ex.complex_count + 1; g <= ex.complex_count + ex.group_count; ++g) {
    if (!std::isfinite(ex.real_poles[g])) std::abort();
    for (int f = 1; f <= kMaxRealMultiplicity; ++f)
      if (!std::isfinite(ex.real_terms[g][f])) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzSystem in = parse(std::string(fuzz::as_text(data, size)));
  RootList roots{};
  uint8_t degree = 0;
  bool failed = false;
  poly_roots(in.den, roots, degree, failed);
  if (degree > 5) std::abort();
  if (!failed && !roots_finite(roots, degree)) std::abort();

  fuzz::text_screen_start();
  fuzz::run_guarded([&] {
    SystemRecord& s = work_system;
    s = SystemRecord{};
    s.den = in.den;
    s.num = in.num;
    s.pole_count = 4;
    s.zero_count = 4;
    s.discrete = in.sample_time >= 0;
    s.sample_time = s.discrete ? in.sample_time : 0;
    bool conv_failed = false;
    poly_to_pole_zero(s.poles, s.zeros, s.pole_count, s.zero_count, s.den, s.num, s.root_locus_gain,
                      s.bode_gain, conv_failed);
    // What the editors take: a conversion that worked into finite numbers, a proper
    // system with a denominator, a usable sample time.
    if (conv_failed || !record_finite(s) || coeffs_all_zero(s.den) || s.zero_count > s.pole_count) return;
    if (s.discrete && !(s.sample_time > 0 && std::isfinite(s.sample_time))) return;
    if (s.pole_count > 4 || !roots_finite(s.poles, s.pole_count) || !roots_finite(s.zeros, s.zero_count))
      std::abort();
    system_normalise();
    // The time screen's path: the step applied to the system, then its expansion.
    current_system = work_system;
    input_step_apply();
    const SystemRecord& x = work_system;
    if (x.zero_count > x.pole_count || (x.zero_count == x.pole_count && !x.discrete)) return;
    expansion_compute();
    check_expansion(response_expansion);
  });
  return 0;
}
