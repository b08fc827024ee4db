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

// Closing the program's window leaves the program from wherever it is, the way its
// own exit command does. A program names that way out here; without one (or if it
// returns) the program ends with exit_program(0).
void set_close_action(void (*action)());
[[noreturn]] void close_requested();

// A signal that asks the program to end (termination, hang-up, interrupt, quit) and
// was held for a safe moment: restore the front end as an exit does, then end by the
// signal itself, so the parent sees how the program ended.
[[noreturn]] void end_by_signal(int sig);

// Command-line arguments as the DOS program sees them (without the program name).
void set_arguments(int argc, char** argv);
int param_count();
std::string_view param_str(int i);  // 1-based, as ParamStr

}  // namespace pc
