#include "timeresp/expansion_note.h"

#include "lang/language.h"
#include "platform/console.h"

// The line that says the expansion could not be made, from the language texts.
void expansion_failure_note() { pc::writeln(lang_b[48].view()); }
