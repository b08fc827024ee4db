#pragma once

namespace pc::term {

// While installed, the signals that end a process (hang-up, interrupt, quit,
// termination, and the crash signals) first call `restore`, then take the course they
// would have taken without us (the default action, or a handler installed before, such
// as a sanitizer's). Signals the process ignores stay ignored.
void install_restoring_signal_handlers(void (*restore)());
void remove_restoring_signal_handlers();

}  // namespace pc::term
