/*
 * Chooses between two places for a data file by testing which path exists, the caller's directory
 * before the installed folder. That folder is derived from the target of /proc/self/exe, not from
 * the current directory.
 */
#include "platform/data_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/dos.h"
#include "platform/text_cat.h"

namespace {

// The data folder relative to the folder of the running program.
constexpr const char* kInstalledDataDir = "../share/koval";

// A directory counts as well, since stat only has to succeed.
bool entry_exists(const std::string& dos_path) {
  const std::string host = pc::host_path(dos_path);
  struct stat st {};
  return !host.empty() && stat(host.c_str(), &st) == 0;
}

std::string installed_dir_find() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // A program at /opt/bin/prog gives /opt/bin/../share/koval, which becomes /opt/share/koval/ on
  // return.
  const std::filesystem::path dir = exe.parent_path() / kInstalledDataDir;
  if (!std::filesystem::is_directory(dir, ec)) return {};
  return std::filesystem::weakly_canonical(dir, ec).string() + "/";
}

}  // namespace

const std::string& installed_data_dir() {
  // The search runs on the first call only; later calls return the same string, even an empty one.
  static const std::string dir = installed_dir_find();
  return dir;
}

std::string data_file_path(std::string_view dir, std::string_view name, std::string_view installed) {
  std::string own = cat(dir, name);
  if (installed.empty() || entry_exists(own)) return own;
  std::string shipped = cat(installed, name);
  return entry_exists(shipped) ? shipped : own;
}

std::string data_file_path(std::string_view dir, std::string_view name) {
  return data_file_path(dir, name, installed_data_dir());
}
