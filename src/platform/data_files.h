#pragma once
#include <string>
#include <string_view>

// Where the language, help, font and driver files are read from. The program's own
// directory (program_dir: MAINDIR.SEL, else the current directory) comes first, as on
// the PC; an installed program also has them in its data folder, share/koval beside
// the bin/ folder it runs from, for a start in any directory.

// The installed data folder with a trailing slash, or empty when the program does not
// run from an installed bin/ (a build folder, say).
const std::string& installed_data_dir();

// The DOS path to open for a data file: dir + name when anything is there (a damaged
// file is the user's to see reported), else the copy in `installed` when that exists,
// else dir + name, so that a message names the place looked at first.
std::string data_file_path(std::string_view dir, std::string_view name, std::string_view installed);
std::string data_file_path(std::string_view dir, std::string_view name);
