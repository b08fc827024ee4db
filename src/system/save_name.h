#pragma once
#include <string>
#include <string_view>

// The file name the save dialog makes of what the user typed: upper case with ".DFL"
// appended. Empty when the text cannot name a file in the chosen directory: a path
// separator or ".." would write somewhere else, and the host or a DOS disk cannot hold
// control characters or any of * ? " < > | :, and the file routines take at most
// kSystemFileNameChars characters of a name.
std::string save_name_from(std::string_view typed);
