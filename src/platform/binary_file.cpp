/*
 * Moves raw blocks between memory and a C stream whose DOS path is assigned first; reset or
 * rewrite then opens it. Failures are passed to fail() as codes rather than thrown, and open does
 * nothing while error_ is non-zero. The destructor closes a stream still open, without reporting.
 */
#include <sys/stat.h>

#include "platform/file_open.h"
#include "platform/files.h"
#include "platform/process.h"

namespace pc {

BinaryFile::~BinaryFile() {
  if (fp_ != nullptr) std::fclose(fp_);
}

void BinaryFile::assign(std::string_view dos_path) {
  if (fp_ != nullptr) close();
  dos_name_ = std::string(dos_path);
}

void BinaryFile::open(const char* mode, bool writable) {
  if (error_ != 0) return;
  if (fp_ != nullptr) close();
  int code = 0;
  fp_ = open_host_file(dos_name_, mode, code);
  if (fp_ == nullptr) fail(code);
  writable_ = writable;
}

void BinaryFile::reset() { open("rb", false); }
void BinaryFile::rewrite() { open("w+b", true); }

void BinaryFile::close() {
  if (fp_ == nullptr) {
    fail(kIoFileNotOpen);
    return;
  }
  // Released even while an error is pending, so no handle is lost.
  bool ok = std::fclose(fp_) == 0;
  fp_ = nullptr;
  // Buffered bytes may reach the disk only in fclose, so a failed write can first show here.
  if (!ok && writable_) fail(kIoDiskWrite);
}



size_t BinaryFile::block_read(void* buffer, size_t count) {
  if (!usable(fp_) || count == 0) return 0;
  size_t n = std::fread(buffer, 1, count, fp_);
  // A short count at the end of the file is no error, so callers must compare the result with
  // count.
  if (n < count && std::ferror(fp_)) fail(kIoReadPastEnd);
  return n;
}

size_t BinaryFile::block_write(const void* buffer, size_t count) {
  if (!usable(fp_)) return 0;
  if (!writable_) {
    fail(kIoNotOpenForOutput);
    return 0;
  }
  if (count == 0) return 0;
  size_t n = std::fwrite(buffer, 1, count, fp_);
  if (n < count) fail(kIoDiskWrite);
  return n;
}

int64_t BinaryFile::file_size() {
  if (!usable(fp_)) return -1;
  std::fflush(fp_);  // what was written counts
  struct stat st {};
  if (fstat(fileno(fp_), &st) != 0) return -1;
  return st.st_size;
}

}  // namespace pc
