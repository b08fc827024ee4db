// Saving by replacement: the new contents are written to a file of their own in the
// target's directory and renamed over the target only when complete, so a full disk or
// a failed write never leaves a half-written file where the old one was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/dos.h"
#include "platform/file_open.h"
#include "platform/files.h"

namespace pc {
namespace {

constexpr mode_t kNewFileMode = 0666;  // as fopen creates files, before the umask

mode_t current_umask() {
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

std::string parent_of(const std::string& host) {
  size_t slash = host.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : host.substr(0, slash);
}

}  // namespace

void TextFile::rewrite_replacing() {
  if (error_ != 0) return;
  if (fp_ != nullptr) close();
  const std::string host = host_path(dos_name_);
  if (host.empty() || host.back() == '/') {
    fail(kIoFileNotFound);
    return;
  }
  mode_t mode = kNewFileMode & ~current_umask();
  struct stat st {};
  if (stat(host.c_str(), &st) == 0) {
    // A directory of that name, or a file the user may not write, is not replaced.
    if (S_ISDIR(st.st_mode) || access(host.c_str(), W_OK) != 0) {
      fail(kIoAccessDenied);
      return;
    }
    mode = st.st_mode & 07777;
  }
  std::string temp = parent_of(host) + "/.koval-save-XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    fail(dos_error_for(errno, host));
    return;
  }
  fchmod(fd, mode);
  fp_ = fdopen(fd, "wb");
  if (fp_ == nullptr) {
    ::close(fd);
    unlink(temp.c_str());
    fail(kIoAccessDenied);
    return;
  }
  writing_ = true;
  replace_target_ = host;
  replace_temp_ = std::move(temp);
}

bool TextFile::close_stream() {
  bool ok = true;
  if (!replace_temp_.empty()) ok = std::fflush(fp_) == 0 && fsync(fileno(fp_)) == 0;
  ok = std::fclose(fp_) == 0 && ok;
  fp_ = nullptr;
  return ok;
}

void TextFile::finish_replacing() {
  if (replace_temp_.empty()) return;
  if (error_ == 0 && std::rename(replace_temp_.c_str(), replace_target_.c_str()) != 0)
    fail(dos_error_for(errno, replace_target_));
  if (error_ != 0) unlink(replace_temp_.c_str());
  replace_temp_.clear();
  replace_target_.clear();
}

}  // namespace pc
