#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The settings (KOVAL_... variables) that take one of a set of values are checked
// when the program starts, so that a mistyped value stops it with a message naming
// the setting and what it takes, instead of being quietly replaced by the default.

// What is wrong with this value of the named setting (the whole message), or nothing
// when the value is good or the setting takes any value.
std::optional<std::string> setting_problem(std::string_view name, std::string_view value);
// Checks every setting that is set; a fatal stop at the first bad one.
void check_settings();

}  // namespace pc
