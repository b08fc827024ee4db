#pragma once
#include <cstdint>

#include "feedback/closed_loop.h"

// Reads which of the listed roots move into the feedback path, as digits typed at
// (column, row): a click on the field (or any key-line item but Esc and F1) chooses
// none, F1 shows the help and reads again, Esc and Alt+X set edit_cancelled.
RootsMoved root_select(int column, int row, const RootList& roots, uint8_t count);
