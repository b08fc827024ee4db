#pragma once

struct ResponseExpansion;

// Writes the line that tells the user the partial-fraction expansion failed and why,
// where the text cursor stands, followed by a line break.
void expansion_failure_note(const ResponseExpansion& ex);
