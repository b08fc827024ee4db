#pragma once
#include <cstdint>

// The graphics screen on the printer of the first parallel port: ESC/P bit images, or
// PCL raster graphics when DeskJet.Inst is in the current directory. rotated prints it a
// quarter turn round, inverted complements every byte, mode is the dot-matrix bit-image
// mode. Shows the not-ready text on row 25 instead when the printer is not ready.
void hard_copy(bool rotated, bool inverted, uint8_t mode);
