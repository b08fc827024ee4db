#include "platform/main_dir.h"

#include <algorithm>

#include "platform/files.h"

std::string program_dir;

std::string main_dir_read() {
  pc::TextFile f;
  f.assign("MAINDIR.SEL");
  f.reset();
  if (f.io_result() != 0) return {};
  std::string dir = f.read_line(kProgramDirCapacity);
  f.check_io();
  f.close();
  f.check_io();
  // A first line of 80 characters leaves no room for the backslash.
  dir += '\\';
  dir.resize(std::min(dir.size(), kProgramDirCapacity));
  return dir;
}
