#pragma once
#include <string_view>

// The range a table or a plot covers, asked at (col, row) after the prompt in the bright
// colour, with the help on F1 and Esc to cancel. Only a finite range above zero is
// taken (any finite value where positive_only is off: a gain); anything else is asked
// again with the unreadable-entry message beside the field. range is the field's
// default and receives the value. False when cancelled.
struct RangePrompt {
  int col = 1, row = 10;
  std::string_view prompt;
  int width = 6, decimals = 2;
  // A gain may be negative or zero; a range may not.
  bool positive_only = true;
};
bool range_read(const RangePrompt& prompt, double& range);
