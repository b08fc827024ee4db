#pragma once
#include <cstdint>

#include "feedback/closed_loop.h"

// The block diagram of the feedback screen in box characters: summing point, controller
// gain, plant with its pole and zero names, feedback gain and the feedback dynamics
// block. The screen draws it at (3, 1); the values go into their places below.

// Clears the screen, draws the diagram with its top-left corner at (column, row) and
// the edit key line on row 25; the bright colour after it.
void loop_diagram_draw(int column, int row);

// Names " P1".." P4" (" Z1".." Z4" for zeros): in the plant block the moved ones as
// blanks, in the feedback dynamics block only the moved ones.
void loop_pole_names_draw(uint8_t count, const RootsMoved& moved);
void loop_zero_names_draw(uint8_t count, const RootsMoved& moved);

// The plant gain's label ("K  =" for the gain form, the root-locus symbol otherwise)
// and "Kh = " with its first value.
void loop_labels_draw(bool bode_form);

// The values inside the blocks.
void loop_plant_gain_show(double gain, int decimals);
void loop_controller_gain_show(double gain);
void loop_feedback_gain_show(double gain);
void loop_block_gain_show(double gain);
