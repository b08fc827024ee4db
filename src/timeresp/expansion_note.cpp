#include "timeresp/expansion_note.h"

#include "lang/language.h"
#include "lang/text_slots.h"
#include "platform/console.h"
#include "timeresp/expansion.h"

// The line that says the expansion could not be made, from the language texts.
void expansion_failure_note(const ResponseExpansion& ex) {
  const bool too_repeated = ex.failure == ExpansionFailure::too_repeated;
  pc::writeln(text(too_repeated ? TextB::expansion_too_repeated : TextB::expansion_unclear));
}
