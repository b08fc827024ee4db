#pragma once
#include <string>

// The directory prefix of the language, help, font and driver files. Empty when
// MAINDIR.SEL is missing (the names then resolve in the current directory); otherwise
// the directory named in that file followed by a backslash. Set once at start-up.
extern std::string program_dir;
constexpr size_t kProgramDirCapacity = 80;

// The prefix MAINDIR.SEL in the current directory gives: its first line (at most 80
// characters) and a backslash, cut to 80 characters; empty without the file. A read or
// close that fails on the opened file stops the program with the run-time error.
std::string main_dir_read();
