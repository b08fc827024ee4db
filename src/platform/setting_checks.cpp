/*
 * Checks settings against a table that pairs a name with a test and a wording of what is accepted.
 * setting_problem looks a value up there and builds the message. check_settings goes through the
 * same table, reads the settings that are present and ends the program with code 2 at the first
 * problem. An unset or empty variable is skipped, because setting returns nothing for it.
 */
#include "platform/setting_checks.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/dos.h"
#include "platform/gfx/driver_table.h"
#include "platform/process.h"
#include "platform/settings.h"

namespace pc {
namespace {

// The match is exact, including case: "SDL" is not "sdl".
bool one_of(std::string_view value, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (value == w) return true;
  return false;
}

bool is_date(std::string_view v) {
  DosDate d{};
  return parse_dos_date(v, d);
}

// DOS country codes are telephone codes.
bool is_country(std::string_view v) {
  int code = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), code);
  // The whole text must be the number: "49x" stops before the x and is refused, as is "+49", since
  // from_chars takes no plus sign.
  return ec == std::errc() && end == v.data() + v.size() && code >= 1 && code <= 999;
}

// Detection compares the name in upper case.
bool is_adapter(std::string_view v) {
  // Just the given value is raised to upper case, so a table name has to be in upper case to
  // match.
  for (const gfx::AdapterInfo& a : gfx::adapters()) {
    const std::string_view name = a.setting_name;
    if (name.size() != v.size()) continue;
    bool same = true;
    for (size_t i = 0; i < v.size() && same; ++i)
      same = std::toupper(static_cast<unsigned char>(v[i])) == name[i];
    if (same) return true;
  }
  return false;
}

std::string adapter_names() {
  std::string names;
  const auto& list = gfx::adapters();
  for (size_t i = 0; i < list.size(); ++i) {
    // The last name is joined with "or", the earlier ones with commas: "A, B or C".
    if (i > 0) names += i + 1 == list.size() ? " or " : ", ";
    names += list[i].setting_name;
  }
  return names;
}

bool is_seconds(std::string_view v) {
  // strtod needs a terminated string, which a view does not promise.
  const std::string text(v);
  char* end = nullptr;
  const double s = std::strtod(text.c_str(), &end);
  // "2.5" passes; "5s" leaves text over, and "inf" and "nan" parse but are not finite.
  return end != text.c_str() && *end == '\0' && std::isfinite(s) && s > 0;
}

// The wording is a function so that the adapter list is put together when a message needs it.
struct SettingRule {
  const char* name;
  bool (*good)(std::string_view);
  // What the setting takes, as the message says it.
  std::string (*takes)();
};

const SettingRule kRules[] = {
    {"KOVAL_FRONTEND", [](std::string_view v) { return one_of(v, {"sdl", "terminal", "headless"}); },
     [] { return std::string("sdl, terminal or headless"); }},
    {"KOVAL_TERMINAL_GRAPHICS",
     [](std::string_view v) { return one_of(v, {"braille", "sixel", "kitty"}); },
     [] { return std::string("braille, sixel or kitty"); }},
    {"KOVAL_DATE", is_date,
     [] { return std::string("a date YYYY-MM-DD from 1980-01-01 to 2099-12-31"); }},
    {"KOVAL_COUNTRY", is_country,
     [] { return std::string("a country code from 1 to 999 (1, 31, 44, 49, ...)"); }},
    {"KOVAL_VIDEO", [](std::string_view v) { return one_of(v, {"color", "mono", "bw"}); },
     [] { return std::string("color, mono or bw"); }},
    {"KOVAL_ADAPTER", is_adapter, adapter_names},
    {"KOVAL_MOUSE", [](std::string_view v) { return one_of(v, {"on", "off"}); },
     [] { return std::string("on or off"); }},
    {"KOVAL_TIMEOUT", is_seconds, [] { return std::string("a number of seconds above 0"); }},
};

}  // namespace

std::optional<std::string> setting_problem(std::string_view name, std::string_view value) {
  for (const SettingRule& rule : kRules) {
    // Another setting's rule and a good value both move on, so a name without a rule ends as no
    // problem.
    if (name != rule.name || rule.good(value)) continue;
    return std::string(rule.name) + " must be " + rule.takes() + ", not '" + std::string(value) +
           "'";
  }
  return std::nullopt;
}

void check_settings() {
  for (const SettingRule& rule : kRules) {
    const auto value = setting(rule.name);
    if (!value) continue;
    if (auto problem = setting_problem(rule.name, *value)) fatal_stop(*problem, 2);
  }
}

}  // namespace pc
