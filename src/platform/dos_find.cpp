#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <vector>

#include "platform/ascii.h"
#include "platform/dos.h"

namespace pc {
namespace {

constexpr int kDosNoMoreFiles = 18, kDosPathNotFound = 3;

// * and ? over the whole name, without regard to case. A ? also matches nothing where
// the name part ends (at a dot or the end), as DOS lets "A?.TXT" find "A.TXT".
bool wildcard_match(std::string_view p, std::string_view n) {
  const size_t m = p.size(), len = n.size();
  // row[j]: p[i..] matches n[j..], built from the end of the pattern backwards.
  std::vector<char> row(len + 1, 0), next(len + 1, 0);
  next[len] = 1;
  for (size_t i = m; i-- > 0;) {
    for (size_t j = len + 1; j-- > 0;) {
      bool more = j < len;
      bool ok;
      if (p[i] == '*') {
        ok = next[j] || (more && row[j + 1]);
      } else if (p[i] == '?') {
        ok = (more && next[j + 1]) || ((!more || n[j] == '.') && next[j]);
      } else {
        ok = more && ascii_upper(p[i]) == ascii_upper(n[j]) && next[j + 1];
      }
      row[j] = ok;
    }
    std::swap(row, next);
  }
  return next[0];
}

DosDate to_dos_date(const std::tm& t) {
  int y = t.tm_year + 1900, m = t.tm_mon + 1, d = t.tm_mday;
  return {y, m, d, day_of_week(y, m, d)};
}

// The entry as DOS describes it, or false for what DOS has no name for (sockets, pipes,
// devices, dangling links).
bool describe(const std::string& dir, const std::string& name, DirEntry& e) {
  std::string full = dir == "/" ? "/" + name : dir + "/" + name;
  struct stat st {};
  if (stat(full.c_str(), &st) != 0) return false;
  bool is_dir = S_ISDIR(st.st_mode);
  if (!is_dir && !S_ISREG(st.st_mode)) return false;
  e.name = name;
  e.attr = is_dir ? kAttrDirectory : kAttrArchive;
  // The owner's write permission, not access(): the answer must not depend on who asks.
  if ((st.st_mode & S_IWUSR) == 0) e.attr |= kAttrReadOnly;
  // Host convention for hidden entries; "." and ".." are not hidden.
  if (name[0] == '.' && name != "." && name != "..") e.attr |= kAttrHidden;
  e.size = is_dir ? 0 : static_cast<uint32_t>(std::min<uintmax_t>(st.st_size, UINT32_MAX));
  std::tm t{};
  localtime_r(&st.st_mtime, &t);
  e.date = to_dos_date(t);
  e.hour = t.tm_hour;
  e.minute = t.tm_min;
  e.second = t.tm_sec / 2 * 2;  // DOS keeps the time in two-second steps
  return true;
}

bool is_root(const std::string& dir) {
  struct stat here {}, root {};
  return stat(dir.c_str(), &here) == 0 && stat("/", &root) == 0 && here.st_dev == root.st_dev &&
         here.st_ino == root.st_ino;
}

// DOS finds hidden entries and directories only when asked for them; plain and
// read-only files always.
bool wanted(const DirEntry& e, uint8_t attr) {
  uint8_t special = e.attr & (kAttrHidden | kAttrSystem | kAttrDirectory);
  return (special & ~attr) == 0;
}

}  // namespace

bool dos_name_matches(std::string_view pattern, std::string_view name) {
  bool has_dot = name.find('.') != std::string_view::npos;
  // "NAME.*" also finds NAME without an extension, so "*.*" finds every name.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && !has_dot &&
      wildcard_match(pattern.substr(0, pattern.size() - 2), name))
    return true;
  // "NAME." finds only names without an extension.
  if (!pattern.empty() && pattern.back() == '.' && pattern != "." && pattern != "..")
    return !has_dot && wildcard_match(pattern.substr(0, pattern.size() - 1), name);
  return wildcard_match(pattern, name);
}

bool find_first(std::string_view pattern, uint8_t attr, FindState& state, DirEntry& out) {
  state = FindState{};
  // host_path resolves the directories; the last component, wildcards and all, is
  // left as typed unless a file of exactly that name exists.
  std::string host = host_path(pattern);
  size_t slash = host.rfind('/');
  std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
  std::string name_pattern = slash == std::string::npos ? host : host.substr(slash + 1);

  DIR* d = opendir(dir.c_str());
  if (d == nullptr) {
    state.dos_error = kDosPathNotFound;
    return false;
  }
  std::vector<std::string> names;
  while (const dirent* e = readdir(d)) {
    std::string_view n = e->d_name;
    if (n != "." && n != "..") names.emplace_back(n);
  }
  closedir(d);
  // Asked for the volume label alone: the host has none.
  if (attr == kAttrVolume) names.clear();
  // A stable order, so that lists look the same from one run to the next.
  std::sort(names.begin(), names.end());
  // DOS lists "." and ".." first in every directory but the root.
  if ((attr & kAttrDirectory) && !is_root(dir)) names.insert(names.begin(), {".", ".."});

  for (const auto& n : names) {
    DirEntry e;
    if (dos_name_matches(name_pattern, n) && describe(dir, n, e) && wanted(e, attr))
      state.entries.push_back(std::move(e));
  }
  return find_next(state, out);
}

bool find_next(FindState& state, DirEntry& out) {
  if (state.next >= state.entries.size()) {
    if (state.dos_error == 0) state.dos_error = kDosNoMoreFiles;
    return false;
  }
  out = state.entries[state.next++];
  state.dos_error = 0;
  return true;
}

}  // namespace pc
