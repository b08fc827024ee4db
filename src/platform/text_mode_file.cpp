/*
 * Compares the start of the file's first line with the mode word; a failed open gives false.
 */
#include "platform/text_mode_file.h"

#include <string>

#include "platform/files.h"

bool text_mode_file_selects_mono() {
  pc::TextFile f;
  f.assign(kTextModeFileName);
  f.reset();
  if (f.io_result() != 0) return false;
  std::string word = f.read_line(std::char_traits<char>::length(kMonoModeWord));
  f.check_io();
  f.close();
  f.check_io();
  return word == kMonoModeWord;
}
