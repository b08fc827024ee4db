#pragma once
#include <cstddef>
#include <string_view>

#include "platform/files.h"

// System files: a system record as lines of text ended by CR LF (name, TRUE or FALSE,
// the two counts, poles, zeros, den and num in ascending powers, then the four gains),
// every real in the 23-character scientific form so that 15 significant digits survive.

// The longest file name the file routines take: a longer one would be cut short.
constexpr size_t kSystemFileNameChars = 40;

// Writes work_system to f, which is open for writing, and closes it; an error is left
// pending on f.
void system_file_write(pc::TextFile& f);

// Saves work_system under file_name. The old file is replaced only by a complete new
// one: when anything fails it stays as it was, and failed is set.
void system_file_save(std::string_view file_name, bool& failed);

// Reads file_name into work_system in free format. failed: the file could not be
// opened or read, ended early, held something that is not a number where one belongs,
// or counted more roots than a record holds (refused before any root is stored).
// work_system may then be partly filled and must not be accepted. type_number and
// error_constant come from the file; system_normalise derives them afresh.
void system_file_read(std::string_view file_name, bool& failed);
