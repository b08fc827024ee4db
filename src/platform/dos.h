#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// --- DOS services the programs call --------------------------------------------------
int dos_country_code();  // function 38h: KOVAL_COUNTRY, else from the locale
// The country code a locale name stands for ("nl_NL.UTF-8" 31, "de_CH" 41, ...; 1 for
// anything unknown, "C" and "POSIX" included).
int country_code_for_locale(std::string_view locale);

struct DosDate {
  int year, month, day, day_of_week;  // day_of_week 0 = Sunday
};
DosDate dos_today();  // function 2Ah: KOVAL_DATE (YYYY-MM-DD), else the host's date
// A calendar date from "YYYY-MM-DD" with its day of the week; false for anything else
// (also for days the month does not have).
bool parse_dos_date(std::string_view text, DosDate& out);
int day_of_week(int year, int month, int day);  // 0 = Sunday, Gregorian calendar

// Current directory of the current drive, as the user sees it (a host path).
std::string dos_current_dir();
// Change directory; paths as the user types them (backslashes work, case-insensitive
// match where the exact name is missing, "..", absolute paths). False when it fails.
bool dos_change_dir(std::string_view path);

// The host path for a DOS path: backslash to slash; each component that does not exist
// exactly is looked up without regard to case. A missing component stays as given.
std::string host_path(std::string_view dos_path);

// File attributes as find first/next reports them.
constexpr uint8_t kAttrReadOnly = 0x01, kAttrHidden = 0x02, kAttrSystem = 0x04,
                  kAttrVolume = 0x08, kAttrDirectory = 0x10, kAttrArchive = 0x20,
                  kAttrAnyFile = 0x3F;

struct DirEntry {
  std::string name;  // as stored on the host
  uint8_t attr = 0;
  uint32_t size = 0;
  DosDate date{};
  int hour = 0, minute = 0, second = 0;
};

// Find first/next (functions 4Eh/4Fh): the pattern is a DOS path whose last component
// may hold * and ? (matched without regard to case; "*.*" matches every name). With
// kAttrDirectory in attr, directories are found too (and "." / ".." as DOS lists them);
// plain files are always included.
struct FindState {
  std::vector<DirEntry> entries;
  size_t next = 0;
  int dos_error = 0;  // 0 found, 18 no more files, 3 path not found
};
bool find_first(std::string_view pattern, uint8_t attr, FindState& state, DirEntry& out);
bool find_next(FindState& state, DirEntry& out);

// DOS name pattern match (8.3 semantics relaxed to host names): * and ?.
bool dos_name_matches(std::string_view pattern, std::string_view name);

bool file_exists(std::string_view dos_path);
bool file_delete(std::string_view dos_path);

}  // namespace pc
