#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace pc {

// Opens the host file for a DOS path with an fopen mode; on failure returns nullptr and
// the DOS error code (2 file not found, 3 path not found, 4 too many open files,
// 5 access denied, also for a directory).
std::FILE* open_host_file(std::string_view dos_path, const char* mode, int& dos_error);
// The DOS error code for a failed host call on a host path (errno as it was).
int dos_error_for(int err, const std::string& host);

}  // namespace pc
