#pragma once
#include <string_view>

// The rules of the frequency screen's settings and header, apart from how they are
// typed and shown.

// An N value at or below -270° is taken as -270°; one at or above -0.1° means no N
// contour (0).
constexpr double kNLowest = -270, kNNone = -0.1;
double n_value_clamped(double n_deg);

// Why a frequency range typed in the options cannot be taken.
enum class RangeCheck {
  ok,
  not_positive,   // the lowest frequency is 0 or below (no logarithmic axis)
  not_ascending,  // the lowest frequency is not below the highest
  not_finite,
};
RangeCheck range_check(double omega_lo, double omega_hi);

// The name and unit of the error constant of a system of this type: Kp for type 0,
// Kv in sec-1, Ka in sec-2, and plain K for any other type.
struct ErrorConstantName {
  std::string_view name;
  std::string_view unit;  // six characters
};
ErrorConstantName error_constant_name(int type_number);

// The read-out cursor's step factor for a range: 200 steps from end to end.
double cursor_step_for(double omega_lo, double omega_hi);
