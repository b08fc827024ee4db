#include "timeresp/expansion_note.h"

#include "lang/language.h"
#include "platform/console.h"
#include "timeresp/expansion.h"

namespace {

constexpr int kUnclearText = 48, kTooRepeatedText = 131;

}  // namespace

// The line that says the expansion could not be made, from the language texts.
void expansion_failure_note(const ResponseExpansion& ex) {
  const bool too_repeated = ex.failure == ExpansionFailure::too_repeated;
  pc::writeln(lang_b[too_repeated ? kTooRepeatedText : kUnclearText].view());
}
