#include "platform/dos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <vector>

#include "platform/ascii.h"
#include "platform/settings.h"

namespace pc {
namespace {

// Country codes of the locales the program has a language for; everyone else gets the
// code of the United States, as DOS did without a COUNTRY= line.
struct LocaleCountry {
  const char* language;
  const char* territory;
  int code;
};
constexpr LocaleCountry kLocaleCountries[] = {
    {"nl", "NL", 31}, {"nl", "BE", 32}, {"de", "DE", 49}, {"de", "AT", 43},
    {"de", "CH", 41}, {"en", "GB", 44},
};
constexpr int kDefaultCountry = 1;

// The locale the user reads messages in, by the POSIX order of precedence.
std::string message_locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto v = setting(name)) return *v;
  }
  return {};
}

bool parse_int(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool is_leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

DosDate host_today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_wday};
}

}  // namespace

int country_code_for_locale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; some systems write a hyphen.
  locale = locale.substr(0, locale.find_first_of(".@"));
  size_t sep = locale.find_first_of("_-");
  if (sep == std::string_view::npos) return kDefaultCountry;
  std::string_view language = locale.substr(0, sep), territory = locale.substr(sep + 1);
  for (const auto& lc : kLocaleCountries) {
    if (same_ascii_ci(language, lc.language) && same_ascii_ci(territory, lc.territory))
      return lc.code;
  }
  return kDefaultCountry;
}

int dos_country_code() {
  // DOS country codes are telephone codes: 1 to 999.
  int code = 0;
  if (auto v = setting("KOVAL_COUNTRY"); v && parse_int(*v, code) && code >= 1 && code <= 999)
    return code;
  return country_code_for_locale(message_locale());
}

int day_of_week(int year, int month, int day) {
  // Sakamoto's method: Gregorian calendar, 0 = Sunday.
  static constexpr int kMonthOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (month < 3) year -= 1;
  int w = (year + year / 4 - year / 100 + year / 400 + kMonthOffset[month - 1] + day) % 7;
  return w < 0 ? w + 7 : w;
}

bool parse_dos_date(std::string_view text, DosDate& out) {
  // DOS keeps dates from 1980 to 2099 (function 2Bh refuses others).
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int y = 0, m = 0, d = 0;
  if (!parse_int(text.substr(0, 4), y) || !parse_int(text.substr(5, 2), m) ||
      !parse_int(text.substr(8, 2), d))
    return false;
  if (y < 1980 || y > 2099 || m < 1 || m > 12 || d < 1 || d > days_in_month(y, m)) return false;
  out = {y, m, d, day_of_week(y, m, d)};
  return true;
}

DosDate dos_today() {
  DosDate date{};
  if (auto v = setting("KOVAL_DATE"); v && parse_dos_date(*v, date)) return date;
  return host_today();
}

std::string dos_current_dir() {
  std::vector<char> buf(4096);
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

bool dos_change_dir(std::string_view path) {
  // "C:" alone names the current directory of the (only) drive.
  bool drive_only = path.size() == 2 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                    path[1] == ':';
  if (drive_only) return true;
  std::string host = host_path(path);
  return !host.empty() && chdir(host.c_str()) == 0;
}

bool file_exists(std::string_view dos_path) {
  struct stat st {};
  std::string host = host_path(dos_path);
  return !host.empty() && stat(host.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool file_delete(std::string_view dos_path) {
  std::string host = host_path(dos_path);
  struct stat st {};
  // DOS deletes files only; a directory needs rmdir.
  if (host.empty() || lstat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  return unlink(host.c_str()) == 0;
}

}  // namespace pc
