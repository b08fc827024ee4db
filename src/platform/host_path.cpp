#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/ascii.h"
#include "platform/dos.h"

namespace pc {
namespace {

bool entry_exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

std::string joined(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  if (dir.back() == '/') return dir + std::string(name);
  return dir + "/" + std::string(name);
}

// The entry of dir whose name equals name without regard to case; with several (a host
// directory may hold both README and readme) the first in byte order, so the choice
// does not depend on the order the directory happens to list them in.
std::optional<std::string> case_insensitive_entry(const std::string& dir, std::string_view name) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* e = readdir(d)) {
    std::string_view candidate = e->d_name;
    if (same_ascii_ci(candidate, name) && (!best || candidate < *best)) best = std::string(candidate);
  }
  closedir(d);
  return best;
}

}  // namespace

std::string host_path(std::string_view dos_path) {
  std::string path(dos_path);
  std::replace(path.begin(), path.end(), '\\', '/');
  // One drive only: "C:" names the host's file system as it is.
  if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':')
    path.erase(0, 2);
  if (path.empty()) return path;

  std::string out = path[0] == '/' ? "/" : "";
  bool resolving = true;  // false once a component is missing: nothing below it exists
  size_t pos = 0;
  while (pos < path.size()) {
    size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    std::string_view part = std::string_view(path).substr(pos, end - pos);
    pos = end + 1;
    if (part.empty()) continue;
    std::string next = joined(out, part);
    if (resolving && part != "." && part != ".." && !entry_exists(next)) {
      if (auto match = case_insensitive_entry(out, part)) {
        next = joined(out, *match);
      } else {
        resolving = false;
      }
    }
    out = std::move(next);
  }
  if (path.back() == '/' && out.back() != '/') out += '/';
  return out;
}

}  // namespace pc
