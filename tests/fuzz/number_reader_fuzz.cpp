// The line editors' number reader: any typed text is a number or refused, never a
// value the screens cannot print.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "tui/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::as_text(data, size);
  long double value = 0;
  if (decimal_text_value(text, value)) {
    // An accepted value is one a stored real holds: finite, and 0 or a normal number.
    const long double mag = std::fabs(value);
    if (!std::isfinite(value) || mag > DBL_MAX || (mag != 0 && mag < DBL_MIN)) std::abort();
  }
  long whole = 0;
  (void)whole_number_value(text, whole);
  return 0;
}
