#pragma once

namespace pc::term {

// While installed, every signal whose default action ends the process (hang-up,
// interrupt, quit, termination, the crash signals, the user, timer, pipe, file-size
// and real-time signals) first calls `restore`, then takes the course it would have
// taken without us (the default action, or a handler installed before, such as a
// sanitizer's). Signals the process ignores stay ignored.
//
// A stop from the keyboard (Ctrl+Z) calls `suspend` before the process stops, and
// `resume` once it runs again, so the terminal is the user's while the program waits
// in the background.
void install_restoring_signal_handlers(void (*restore)(), void (*suspend)() = nullptr,
                                       void (*resume)() = nullptr);
void remove_restoring_signal_handlers();

}  // namespace pc::term
