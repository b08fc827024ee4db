#include "timeresp/expansion_note.h"

void expansion_failure_note() {}
