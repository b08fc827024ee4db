#pragma once

namespace pc {

// A front end that cannot restore its host from inside a signal handler (a window
// needs its library, which is not safe to call there) holds the signals that ask the
// program to end (termination, hang-up, interrupt, quit) and acts on them in its pump,
// which every wait calls. A second such signal ends the program at once, in case the
// program is busy and does not pump.
void hold_ending_signals();
void release_ending_signals();
// The held signal, or 0.
int held_ending_signal();
// Ends the program by the held signal (end_by_signal), if one came.
void end_if_signalled();

}  // namespace pc
