#pragma once
#include <string_view>

namespace pc {

// End the program normally: restore the front end, exit with the code.
[[noreturn]] void exit_program(int code);
// A fatal stop: restore the front end, print the message to standard error (after the
// terminal is back), end with the code.
[[noreturn]] void fatal_stop(std::string_view message, int code);
// The run-time I/O error stop of Pascal-era programs: names the error and the file.
[[noreturn]] void run_time_error(int code, std::string_view file_name);

// Run at exit_program/fatal_stop before the front end is restored (last added first).
void add_exit_hook(void (*hook)());

// Command-line arguments as the DOS program sees them (without the program name).
void set_arguments(int argc, char** argv);
int param_count();
std::string_view param_str(int i);  // 1-based, as ParamStr

}  // namespace pc
