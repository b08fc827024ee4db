#pragma once
#include <optional>
#include <string>

namespace pc {

// Platform settings are environment variables named KOVAL_...; the command line
// belongs to the programs.
std::optional<std::string> setting(const char* name);
std::string setting_or(const char* name, const std::string& fallback);

}  // namespace pc
