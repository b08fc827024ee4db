#pragma once
#include <cstdint>

#include "numeric/complex.h"
#include "numeric/one_based_array.h"
#include "system/system_record.h"

// The closed-form response x of a response transform X = G·U, as partial fractions:
// residues at the (simple) complex poles and up to four coefficients at each distinct
// real pole. For a discrete system the fractions are those of X(z)/z, so that
// X(z) = z·Σ(terms). Everything the time screen shows, tabulates and plots is evaluated
// from this one record.

// A real pole may be repeated at most this often; one repeated more often (four poles
// at z = 1 with the step, or 1/s^4 with the step) is refused with a failed expansion,
// because the formula displays have room for four powers only.
constexpr int kMaxRealMultiplicity = 4;
// Rows of the expansion: complex poles (both members of a pair) and distinct real poles.
constexpr int kExpansionRows = 8;
// A term whose exponent is below this is left out rather than evaluated.
constexpr long double kMinExponent = -85.0L;
// A discrete pole closer than this to z = 0 is treated as a pole at the origin (its
// terms are delayed unit pulses, and ln|p| is not taken).
constexpr double kOriginPoleRadius = 1e-4;

using RealTerms = OneBasedArray<double, kMaxRealMultiplicity>;

// Why an expansion failed: a multiplicity or pole that could not be settled, a real
// pole known to be repeated more often than kMaxRealMultiplicity, or a coefficient beyond
// the range of a stored real (coefficients near the largest real overflow the residues).
enum class ExpansionFailure : uint8_t { none, unclear, too_repeated, overflow };

struct ResponseExpansion {
  uint8_t complex_count = 0;  // Nc: complex poles, both members of each pair counted
  uint8_t group_count = 0;    // Nd: distinct real poles
  // residues[k]: residue of X at complex pole k (k indexes the pole list).
  OneBasedArray<Complex, kExpansionRows> residues{};
  // real_terms[Nc + g][F]: coefficient of 1/(s - p)^F (discrete: 1/(z - p)^F in X(z)/z)
  // at the g-th distinct real pole p = real_poles[Nc + g].
  OneBasedArray<RealTerms, kExpansionRows> real_terms{};
  OneBasedArray<double, 5> real_poles{};
  bool expansion_done = false;
  bool expansion_failed = false;
  ExpansionFailure failure = ExpansionFailure::none;

  // The pole list and kind of system the expansion was made for, so that the record can
  // be evaluated (or copied for a cursor) on its own.
  RootList poles{};
  bool discrete = false;
  double sample_time = 0;

  // Discrete evaluation aids, indexed like the rows (1..Nc complex, Nc+1..Nc+Nd real);
  // filled by discrete_prepare.
  OneBasedArray<double, 5> log_mag{};   // ln|p|
  OneBasedArray<bool, 5> negative{};    // p < 0 (false for complex poles)
  OneBasedArray<bool, 5> at_origin{};   // |p| < kOriginPoleRadius; log_mag unset then
  OneBasedArray<double, 5> angle{};     // cx_arg(p) for complex poles, 0 for real rows
  int16_t last_sample = 0;              // t_max / T, rounded
};

// The time screen's expansion of work_system.
extern ResponseExpansion response_expansion;

// 1 for n <= 0, else n!.
double factorial(int n);

// Turns X(z) into X(z)/z: the first zero at exactly 0 is removed, or else a pole at 0 is
// added. Returns false, changing nothing, when that pole would be a sixth one.
bool discrete_adjust(SystemRecord& sys);
bool discrete_adjust();  // on work_system

// The expansion of sys (after discrete_adjust for a discrete system, which changes sys).
// Sets expansion_done; on an ambiguous multiplicity of a real pole (or a pole repeated
// more than kMaxRealMultiplicity times, a repeated complex pair, or a system with no
// room for X(z)/z) it sets
// expansion_failed and keeps the terms found so far; telling the user is the caller's
// (expansion_note.h).
void expansion_compute(SystemRecord& sys, ResponseExpansion& ex);
void expansion_compute();  // work_system into response_expansion

// x(t) of a continuous system.
double response_at_time(const ResponseExpansion& ex, double t);
double response_at_time(double t);

// t / T rounded to the nearest sample index, held within the 16-bit range.
int16_t sample_of_time(double t, double T);

// Fills the discrete evaluation aids and last_sample for samples up to t_max.
void discrete_prepare(ResponseExpansion& ex, double t_max);
void discrete_prepare(double t_max);

// A discrete pole this close to z = 0 counts as the pole at the origin, for the
// evaluation and the formula alike.
bool pole_at_origin(double magnitude);

// The terms r2·z/(z-p)² + r3·z/(z-p)³ + r4·z/(z-p)⁴ of a repeated discrete pole p ≠ 0
// have the inverse transform (a1·k + a2·k² + a3·k³)·p^k.
struct SamplePowers {
  long double a1 = 0, a2 = 0, a3 = 0;
};
SamplePowers sample_powers(const RealTerms& r, long double p);

// x(k) = x at time k·T of a discrete system; needs discrete_prepare first.
double response_at_sample(const ResponseExpansion& ex, int16_t k);
double response_at_sample(int16_t k);
