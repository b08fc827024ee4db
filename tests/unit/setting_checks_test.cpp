#include "platform/setting_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "test_env.h"

namespace {

struct SettingCase {
  const char* name;
  const char* value;
  // The whole message, or nullptr when the value is good.
  const char* problem;
};

// Each setting: a good value, the edges of its range, and the bad values a user types.
const SettingCase kCases[] = {
    {"KOVAL_DATE", "1996-02-29", nullptr},  // 1996 is a leap year
    {"KOVAL_DATE", "1980-01-01", nullptr},
    {"KOVAL_DATE", "2099-12-31", nullptr},
    {"KOVAL_DATE", "1996-13-40",
     "KOVAL_DATE must be a date YYYY-MM-DD from 1980-01-01 to 2099-12-31, not '1996-13-40'"},
    {"KOVAL_DATE", "1900-02-29",  // not a leap year: divisible by 100, not by 400
     "KOVAL_DATE must be a date YYYY-MM-DD from 1980-01-01 to 2099-12-31, not '1900-02-29'"},
    {"KOVAL_DATE", "1979-12-31",
     "KOVAL_DATE must be a date YYYY-MM-DD from 1980-01-01 to 2099-12-31, not '1979-12-31'"},
    {"KOVAL_DATE", "1997-2-3",
     "KOVAL_DATE must be a date YYYY-MM-DD from 1980-01-01 to 2099-12-31, not '1997-2-3'"},
    {"KOVAL_COUNTRY", "31", nullptr},
    {"KOVAL_COUNTRY", "999", nullptr},
    {"KOVAL_COUNTRY", "abc",
     "KOVAL_COUNTRY must be a country code from 1 to 999 (1, 31, 44, 49, ...), not 'abc'"},
    {"KOVAL_COUNTRY", "0",
     "KOVAL_COUNTRY must be a country code from 1 to 999 (1, 31, 44, 49, ...), not '0'"},
    {"KOVAL_COUNTRY", "1000",
     "KOVAL_COUNTRY must be a country code from 1 to 999 (1, 31, 44, 49, ...), not '1000'"},
    {"KOVAL_COUNTRY", "49x",
     "KOVAL_COUNTRY must be a country code from 1 to 999 (1, 31, 44, 49, ...), not '49x'"},
    {"KOVAL_VIDEO", "mono", nullptr},
    {"KOVAL_VIDEO", "purple", "KOVAL_VIDEO must be color, mono or bw, not 'purple'"},
    {"KOVAL_ADAPTER", "herc", nullptr},  // detection reads the name in upper case
    {"KOVAL_ADAPTER", "EGA64", nullptr},
    {"KOVAL_ADAPTER", "XGA",
     "KOVAL_ADAPTER must be CGA, MCGA, EGA, EGA64, EGAMONO, IBM8514, HERC, ATT400, VGA or "
     "PC3270, not 'XGA'"},
    {"KOVAL_MOUSE", "off", nullptr},
    {"KOVAL_MOUSE", "maybe", "KOVAL_MOUSE must be on or off, not 'maybe'"},
    {"KOVAL_FRONTEND", "terminal", nullptr},
    {"KOVAL_FRONTEND", "tty", "KOVAL_FRONTEND must be sdl, terminal or headless, not 'tty'"},
    {"KOVAL_TERMINAL_GRAPHICS", "sixel", nullptr},
    {"KOVAL_TERMINAL_GRAPHICS", "ascii",
     "KOVAL_TERMINAL_GRAPHICS must be braille, sixel or kitty, not 'ascii'"},
    {"KOVAL_TIMEOUT", "2.5", nullptr},
    {"KOVAL_TIMEOUT", "0", "KOVAL_TIMEOUT must be a number of seconds above 0, not '0'"},
    {"KOVAL_TIMEOUT", "10s", "KOVAL_TIMEOUT must be a number of seconds above 0, not '10s'"},
    // Settings that take any text are never refused.
    {"KOVAL_PRINTER", "|lpr -P office", nullptr},
    {"KOVAL_DUMP_DIR", "/no/such/folder", nullptr},
};

TEST(SettingChecks, EachValueIsJudgedAndABadOneNamesWhatTheSettingTakes) {
  for (const SettingCase& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    const std::optional<std::string> problem = pc::setting_problem(c.name, c.value);
    if (c.problem == nullptr) {
      EXPECT_FALSE(problem.has_value()) << *problem;
    } else {
      ASSERT_TRUE(problem.has_value());
      EXPECT_EQ(*problem, c.problem);
    }
  }
}

// The start-up check stops at a bad value with the message, before anything is shown.
TEST(SettingChecks, AStartWithABadValueStopsWithTheMessage) {
  test_env::ScopedEnv env("KOVAL_TERMINAL_GRAPHICS", "kity");
  EXPECT_EXIT(pc::check_settings(), ::testing::ExitedWithCode(2),
              "KOVAL_TERMINAL_GRAPHICS must be braille, sixel or kitty, not 'kity'");
}

}  // namespace
