#include "timeresp/expansion_note.h"

#include "lang/language.h"
#include "platform/console.h"
#include "timeresp/expansion.h"

namespace {

constexpr int kUnclearText = 48, kTooRepeatedText = 131, kOverflowText = 133;

int failure_text(ExpansionFailure failure) {
  switch (failure) {
    case ExpansionFailure::too_repeated: return kTooRepeatedText;
    case ExpansionFailure::overflow: return kOverflowText;
    default: return kUnclearText;
  }
}

}  // namespace

// The line that says the expansion could not be made, from the language texts.
void expansion_failure_note(const ResponseExpansion& ex) {
  pc::writeln(lang_b[failure_text(ex.failure)].view());
}
