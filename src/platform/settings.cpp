/*
 * Reads settings from the environment; an empty variable counts as unset, so setting_or then
 * returns the fallback.
 */
#include "platform/settings.h"

#include <cstdlib>

namespace pc {

std::optional<std::string> setting(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::string(v);
}

std::string setting_or(const char* name, const std::string& fallback) {
  auto v = setting(name);
  return v ? *v : fallback;
}

}  // namespace pc
