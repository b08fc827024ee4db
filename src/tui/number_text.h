#pragma once
#include <string_view>

// What the number editors accept as typed text.

// A decimal real: an optional sign, digits with an optional fraction (or a point and
// digits), an optional exponent; blanks around it are allowed. False for anything else
// and for a value outside the range a stored real can hold (beyond its largest value, or
// not 0 but below its smallest normal value).
bool decimal_text_value(std::string_view text, long double& value);

// A non-negative whole number written in digits only (blanks around it allowed).
bool whole_number_value(std::string_view text, long& value);
