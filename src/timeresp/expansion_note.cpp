#include "timeresp/expansion_note.h"

#include <string>

#include "platform/console.h"

namespace {

// The message line from the language texts.
std::string failure_text() { return std::string(); }

}  // namespace

void expansion_failure_note() { pc::writeln(failure_text()); }
