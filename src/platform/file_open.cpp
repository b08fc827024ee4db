#include "platform/file_open.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/dos.h"
#include "platform/files.h"

namespace pc {
namespace {

constexpr int kIoTooManyFiles = 4;

bool is_directory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int dos_error_for(int err, const std::string& host) {
  switch (err) {
    case ENOENT: {
      // DOS tells a missing file from a missing directory on the way to it.
      size_t slash = host.rfind('/');
      std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
      return is_directory(parent) ? kIoFileNotFound : kIoPathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG: return kIoPathNotFound;
    case EMFILE:
    case ENFILE: return kIoTooManyFiles;
    default: return kIoAccessDenied;
  }
}

std::FILE* open_host_file(std::string_view dos_path, const char* mode, int& dos_error) {
  std::string host = host_path(dos_path);
  if (host.empty()) {
    dos_error = kIoFileNotFound;
    return nullptr;
  }
  // A directory opens for reading on the host, never on DOS.
  if (is_directory(host)) {
    dos_error = kIoAccessDenied;
    return nullptr;
  }
  std::FILE* fp = std::fopen(host.c_str(), mode);
  if (fp == nullptr) dos_error = dos_error_for(errno, host);
  return fp;
}

}  // namespace pc
