/*
 * Checks a DOS-style file, country and date layer against real files and the process environment.
 * The path and search tests share a fixture that builds a small mixed-case tree in a scratch
 * directory and makes it the current directory, so relative DOS paths meet known names. A search
 * runs as find_first followed by find_next calls, with its progress and last error code kept in
 * one FindState. The country and date tests need no tree: they either pass text straight to a
 * parser or set environment variables through a scoped helper.
 */
#include "platform/dos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "test_env.h"

namespace {

// A small tree to look names up in:
//   Data/Systems/{TEST.DFL, other.dfl, Notes.txt, .hidden.dfl, Sub/, Mixed, MIXED}
class DosPathTest : public ::testing::Test {
 protected:
  test_env::ScratchDir dir;
  // Optional, so that the change of directory can wait until SetUp has written the tree. Being
  // declared after dir, it is also destroyed before it.
  std::optional<test_env::ScopedCwd> cwd;

  void SetUp() override {
    // The five bytes of content are the size that the attribute test expects.
    dir.write("Data/Systems/TEST.DFL", "12345");
    dir.write("Data/Systems/other.dfl", "");
    dir.write("Data/Systems/Notes.txt", "");
    dir.write("Data/Systems/.hidden.dfl", "");
    // These two names differ only in case, so the tree needs a case-sensitive host file system;
    // elsewhere both writes would reach one file and the listings below would fail.
    dir.write("Data/Systems/Mixed", "");
    dir.write("Data/Systems/MIXED", "");
    dir.mkdir("Data/Systems/Sub");
    cwd.emplace(dir.path());
  }
  void TearDown() override { cwd.reset(); }

  // Collects names in the order the search delivers them, so callers check order as well as
  // content. No match gives an empty vector. The error code in state is dropped here; tests that
  // need it call find_first themselves.
  static std::vector<std::string> found(std::string_view pattern, uint8_t attr) {
    std::vector<std::string> names;
    pc::FindState state;
    pc::DirEntry e;
    for (bool ok = pc::find_first(pattern, attr, state, e); ok; ok = pc::find_next(state, e))
      names.push_back(e.name);
    return names;
  }
};

TEST_F(DosPathTest, HostPathMapsSeparatorsDriveAndCase) {
  struct Case {
    std::string dos, host;
  };
  const std::string abs = dir.path();
  // Parts are matched one at a time, and dot parts are kept rather than resolved. For "mixed"
  // neither file is an exact match, and 'I' (0x49) sorts before 'i' (0x69), so MIXED wins. After a
  // missing part the rest also stays as typed.
  const Case cases[] = {
      {"DATA\\SYSTEMS\\TEST.DFL", "Data/Systems/TEST.DFL"},
      {"data\\systems\\test.dfl", "Data/Systems/TEST.DFL"},
      {"data/Systems\\OTHER.DFL", "Data/Systems/other.dfl"},
      {"C:DATA\\SYSTEMS", "Data/Systems"},
      {"DATA\\SYSTEMS\\", "Data/Systems/"},
      {"DATA\\\\SYSTEMS\\NOTES.TXT", "Data/Systems/Notes.txt"},  // doubled separator
      {"DATA\\SYSTEMS\\..\\SYSTEMS\\.\\TEST.DFL", "Data/Systems/../Systems/./TEST.DFL"},
      {"DATA\\MISSING\\TEST.DFL", "Data/MISSING/TEST.DFL"},  // a missing part stays as typed
      {"DATA\\SYSTEMS\\NEW.DFL", "Data/Systems/NEW.DFL"},
      {"DATA\\SYSTEMS\\Mixed", "Data/Systems/Mixed"},  // the exact name comes first
      {"DATA\\SYSTEMS\\mixed", "Data/Systems/MIXED"},  // else the first in byte order
      {"C:" + abs + "\\DATA\\SYSTEMS\\TEST.DFL", abs + "/Data/Systems/TEST.DFL"},
      {"", ""},
      {"C:", ""},
  };
  std::string with_backslashes = abs;
  std::replace(with_backslashes.begin(), with_backslashes.end(), '/', '\\');
  EXPECT_EQ(pc::host_path(with_backslashes + "\\data"), abs + "/Data");
  for (const auto& c : cases) EXPECT_EQ(pc::host_path(c.dos), c.host) << c.dos;
}

TEST_F(DosPathTest, ChangeDirTakesPathsAsTyped) {
  // Read from the layer itself rather than from dir.path(), so the comparisons hold even if the
  // two spell the same directory differently, as through a symbolic link.
  const std::string abs = pc::dos_current_dir();
  EXPECT_TRUE(pc::dos_change_dir("data\\systems"));
  EXPECT_EQ(pc::dos_current_dir(), abs + "/Data/Systems");
  EXPECT_TRUE(pc::dos_change_dir(".."));
  EXPECT_EQ(pc::dos_current_dir(), abs + "/Data");
  EXPECT_FALSE(pc::dos_change_dir("NOWHERE"));
  EXPECT_FALSE(pc::dos_change_dir("SYSTEMS\\TEST.DFL"));  // a file is no directory
  EXPECT_FALSE(pc::dos_change_dir(""));
  EXPECT_EQ(pc::dos_current_dir(), abs + "/Data");  // failures leave it where it was
  EXPECT_TRUE(pc::dos_change_dir("C:"));            // the drive alone: stay
  EXPECT_EQ(pc::dos_current_dir(), abs + "/Data");
  EXPECT_TRUE(pc::dos_change_dir("C:" + abs + "\\DATA\\SYSTEMS\\SUB"));
  EXPECT_EQ(pc::dos_current_dir(), abs + "/Data/Systems/Sub");
}

TEST(DosNames, PatternsMatchAsOnDos) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // "*.*" also takes names without a dot, while "*." takes only those. The extension starts at the
  // last dot, so my.plant.DFL fits "*.DFL" and a.dfl.bak does not. A "?" may stand for nothing
  // before the dot (A.TXT), and text after a star still counts (TEST1 does not end in T).
  const Case cases[] = {
      {"*.DFL", "test.dfl", true},      {"*.DFL", "TEST.DFX", false},
      {"*.DFL", "a.dfl.bak", false},    {"*.DFL", "my.plant.DFL", true},
      {"*.*", "README", true},          {"*.*", "a.b.c", true},
      {"*", "x.y", true},               {"*.", "README", true},
      {"*.", "a.txt", false},           {"FOO.*", "foo", true},
      {"FOO.*", "FOOD", false},         {"A?.TXT", "AB.TXT", true},
      {"A?.TXT", "A.TXT", true},        {"A?.TXT", "ABC.TXT", false},
      {"T*T.DFL", "TEST.DFL", true},    {"T*T.DFL", "TEST1.DFL", false},
      {"TEST.DFL", "test.DFL", true},   {"", "x", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pc::dos_name_matches(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

// Name order is byte order: '.' comes before letters and capitals before small letters, hence
// MIXED, Mixed, then other.dfl last. The hidden and directory attributes add entries to the
// ordinary files instead of replacing them.
TEST_F(DosPathTest, FindListsMatchesInNameOrderWithTheAskedAttributes) {
  using V = std::vector<std::string>;
  EXPECT_EQ(found("data\\systems\\*.dfl", 0), (V{"TEST.DFL", "other.dfl"}));
  EXPECT_EQ(found("DATA\\SYSTEMS\\*.DFL", pc::kAttrHidden),
            (V{".hidden.dfl", "TEST.DFL", "other.dfl"}));
  EXPECT_EQ(found("DATA\\SYSTEMS\\*.*", 0), (V{"MIXED", "Mixed", "Notes.txt", "TEST.DFL", "other.dfl"}));
  EXPECT_EQ(found("DATA\\SYSTEMS\\*.*", pc::kAttrDirectory),
            (V{".", "..", "MIXED", "Mixed", "Notes.txt", "Sub", "TEST.DFL", "other.dfl"}));
  EXPECT_EQ(found("DATA\\SYSTEMS\\*.*", pc::kAttrAnyFile),
            (V{".", "..", ".hidden.dfl", "MIXED", "Mixed", "Notes.txt", "Sub", "TEST.DFL",
               "other.dfl"}));
  // Asked for alone, the volume attribute does not bring the ordinary files along, so the list is
  // empty.
  EXPECT_EQ(found("DATA\\SYSTEMS\\*.*", pc::kAttrVolume), V{});  // no volume label here
  EXPECT_EQ(found("*.DFL", 0), V{});
}

TEST_F(DosPathTest, FindReportsSizeDateTimeAndAttributes) {
  // 2024-03-15 (a Friday) 13:45:31 local time; DOS keeps even seconds.
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
  t.tm_year = 124, t.tm_mon = 2, t.tm_mday = 15, t.tm_hour = 13, t.tm_min = 45, t.tm_sec = 31;
  // Lets mktime work out daylight saving; a wrong fixed value could move the hour by one.
  t.tm_isdst = -1;
  timeval times[2] = {{std::mktime(&t), 0}, {std::mktime(&t), 0}};
  ASSERT_EQ(utimes((dir / "Data/Systems/TEST.DFL").c_str(), times), 0);
  chmod((dir / "Data/Systems/TEST.DFL").c_str(), 0444);

  pc::FindState state;
  pc::DirEntry e;
  ASSERT_TRUE(pc::find_first("DATA\\SYSTEMS\\TEST.DFL", 0, state, e));
  EXPECT_EQ(e.name, "TEST.DFL");
  EXPECT_EQ(e.size, 5u);
  EXPECT_EQ(e.attr, pc::kAttrArchive | pc::kAttrReadOnly);
  EXPECT_EQ(e.date.year, 2024);
  EXPECT_EQ(e.date.month, 3);
  EXPECT_EQ(e.date.day, 15);
  EXPECT_EQ(e.date.day_of_week, 5);
  EXPECT_EQ(e.hour, 13);
  EXPECT_EQ(e.minute, 45);
  // 31 seconds is rounded down to the even 30, not up to 32.
  EXPECT_EQ(e.second, 30);
  EXPECT_FALSE(pc::find_next(state, e));
  // 18 is the DOS code for no more files; it marks the end of a list as well as a search that
  // matched nothing.
  EXPECT_EQ(state.dos_error, 18);

  ASSERT_TRUE(pc::find_first("DATA\\SYSTEMS\\S*", pc::kAttrDirectory, state, e));
  EXPECT_EQ(e.name, "Sub");
  EXPECT_EQ(e.attr, pc::kAttrDirectory);
}

TEST_F(DosPathTest, FindTellsAMissingPathFromNoMatch) {
  pc::FindState state;
  pc::DirEntry e;
  EXPECT_FALSE(pc::find_first("NOWHERE\\*.DFL", 0, state, e));
  EXPECT_EQ(state.dos_error, 3);
  // Data exists but holds only the Systems directory, so the path is found and just the pattern
  // fails.
  EXPECT_FALSE(pc::find_first("DATA\\*.DFL", 0, state, e));
  EXPECT_EQ(state.dos_error, 18);
}

TEST(DosFind, TheRootHasNoDotEntries) {
  pc::FindState state;
  pc::DirEntry e;
  // What the host's root holds is unknown, so the loop checks only what must be absent. The
  // directory attribute is needed, since without it dot entries would not be listed anywhere.
  for (bool ok = pc::find_first("C:\\*.*", pc::kAttrDirectory, state, e); ok;
       ok = pc::find_next(state, e)) {
    EXPECT_NE(e.name, ".");
    EXPECT_NE(e.name, "..");
  }
  EXPECT_EQ(state.dos_error, 18);
}

TEST_F(DosPathTest, FilesAreTestedAndDeletedButDirectoriesAreNot) {
  EXPECT_TRUE(pc::file_exists("data\\systems\\notes.txt"));
  EXPECT_FALSE(pc::file_exists("DATA\\SYSTEMS\\SUB"));
  EXPECT_FALSE(pc::file_exists("DATA\\SYSTEMS\\NONE.TXT"));
  EXPECT_TRUE(pc::file_delete("data\\systems\\notes.txt"));
  // Looked up by its host spelling through dir, so the deletion is confirmed without relying on
  // the DOS name lookup.
  EXPECT_FALSE(dir.exists("Data/Systems/Notes.txt"));
  EXPECT_FALSE(pc::file_delete("data\\systems\\notes.txt"));
  EXPECT_FALSE(pc::file_delete("DATA\\SYSTEMS\\SUB"));
  EXPECT_TRUE(dir.exists("Data/Systems/Sub"));
}

TEST(DosCountry, LocaleNamesGiveTheirCountryCodes) {
  struct Case {
    const char* locale;
    int code;
  };
  // Language and region count together: nl_BE gives 32 but fr_BE falls back to 1. An encoding or
  // modifier after the region is ignored, '-' works like '_', and a language without a region also
  // gives 1.
  const Case cases[] = {
      {"nl_NL.UTF-8", 31}, {"nl_BE", 32},   {"de_DE@euro", 49}, {"de_AT.ISO-8859-1", 43},
      {"de_CH.UTF-8", 41}, {"en_GB.UTF-8", 44}, {"en_US.UTF-8", 1}, {"fr_BE.UTF-8", 1},
      {"nl-NL", 31},       {"C", 1},        {"C.UTF-8", 1},     {"POSIX", 1},
      {"nl", 1},           {"", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(pc::country_code_for_locale(c.locale), c.code) << c.locale;
}

TEST(DosCountry, TheSettingComesFirstThenTheMessageLocale) {
  test_env::ScopedEnv env;
  // Cleared first so that the settings of whoever runs the test cannot decide the result. The
  // variables are then added from weakest to strongest, each overriding those before it.
  env.set("KOVAL_COUNTRY", nullptr);
  env.set("LC_ALL", nullptr);
  env.set("LC_MESSAGES", nullptr);
  env.set("LANG", "de_AT.UTF-8");
  EXPECT_EQ(pc::dos_country_code(), 43);
  env.set("LC_MESSAGES", "nl_BE.UTF-8");
  EXPECT_EQ(pc::dos_country_code(), 32);
  env.set("LC_ALL", "en_GB.UTF-8");
  EXPECT_EQ(pc::dos_country_code(), 44);
  env.set("KOVAL_COUNTRY", "49");
  EXPECT_EQ(pc::dos_country_code(), 49);
  env.set("KOVAL_COUNTRY", "forty-nine");  // not a number: the locale decides
  EXPECT_EQ(pc::dos_country_code(), 44);
}

TEST(DosDate, DatesParseWithTheirDayOfTheWeek) {
  struct Case {
    const char* text;
    bool ok;
    int year, month, day, day_of_week;
  };
  // Refused rows leave their remaining fields at zero, which the loop does not compare. Days of
  // the week count from Sunday as 0, so Saturday 2000-01-01 is 6. Month and day need two digits,
  // and nothing may follow the day.
  const Case cases[] = {
      {"1980-01-01", true, 1980, 1, 1, 2},    {"2000-01-01", true, 2000, 1, 1, 6},
      {"2023-12-31", true, 2023, 12, 31, 0},  {"2024-02-29", true, 2024, 2, 29, 4},
      {"2099-12-31", true, 2099, 12, 31, 4},  {"2023-02-29", false},
      {"1900-02-29", false},                   {"2024-13-01", false},
      {"2024-04-31", false},                   {"1979-12-31", false},
      {"2024-3-15", false},                    {"2024-03-15x", false},
      {"", false},
  };
  for (const auto& c : cases) {
    pc::DosDate d{};
    ASSERT_EQ(pc::parse_dos_date(c.text, d), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(d.year, c.year) << c.text;
    EXPECT_EQ(d.month, c.month) << c.text;
    EXPECT_EQ(d.day, c.day) << c.text;
    EXPECT_EQ(d.day_of_week, c.day_of_week) << c.text;
  }
}

TEST(DosDate, TodayIsTheSettingElseTheHostsDate) {
  test_env::ScopedEnv env("KOVAL_DATE", "2024-02-29");
  pc::DosDate d = pc::dos_today();
  EXPECT_EQ(d.year, 2024);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 29);
  EXPECT_EQ(d.day_of_week, 4);

  env.set("KOVAL_DATE", "2023-02-29");  // no such day: the host's date
  auto host = [] {
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
  };
  // The clock is read on both sides of the call, so if the date changes in between, d still agrees
  // with one of the readings.
  std::tm before = host();
  d = pc::dos_today();
  std::tm after = host();
  // All four fields must agree with the same reading; a mix of the old and new day would fail.
  bool same_as_before = d.year == before.tm_year + 1900 && d.month == before.tm_mon + 1 &&
                        d.day == before.tm_mday && d.day_of_week == before.tm_wday;
  bool same_as_after = d.year == after.tm_year + 1900 && d.month == after.tm_mon + 1 &&
                       d.day == after.tm_mday && d.day_of_week == after.tm_wday;
  EXPECT_TRUE(same_as_before || same_as_after);  // midnight may pass in between
}

}  // namespace
