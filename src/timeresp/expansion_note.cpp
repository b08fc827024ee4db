#include "timeresp/expansion_note.h"

#include "lang/language.h"
#include "lang/text_slots.h"
#include "platform/console.h"
#include "timeresp/expansion.h"

namespace {

TextB failure_text(ExpansionFailure failure) {
  switch (failure) {
    case ExpansionFailure::too_repeated: return TextB::expansion_too_repeated;
    case ExpansionFailure::overflow: return TextB::expansion_overflow;
    default: return TextB::expansion_unclear;
  }
}

}  // namespace

// The line that says the expansion could not be made, from the language texts.
void expansion_failure_note(const ResponseExpansion& ex) {
  pc::writeln(text(failure_text(ex.failure)));
}
