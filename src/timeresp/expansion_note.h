#pragma once

// Writes the line that tells the user the partial-fraction expansion failed, where the
// text cursor stands, followed by a line break.
void expansion_failure_note();
