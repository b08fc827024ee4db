#include "timeresp/expansion_note.h"

#include "lang/language.h"
#include "lang/text_slots.h"
#include "platform/console.h"

// The line that says the expansion could not be made, from the language texts.
void expansion_failure_note() { pc::writeln(text(TextB::expansion_failed)); }
