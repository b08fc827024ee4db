#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "graphics/print_image.h"
#include "platform/printer.h"

// The graphics screen on the printer of the first parallel port: ESC/P bit images, or
// PCL raster graphics when DeskJet.Inst is in the current directory. rotated prints it a
// quarter turn round, inverted complements every byte, mode is the dot-matrix bit-image
// mode. Shows the not-ready text on row 25 instead when the printer is not ready, and
// also when the printer fails while the picture goes out.
void hard_copy(bool rotated, bool inverted, uint8_t mode);

// The port's status: selected, no time-out, no I/O error, paper present.
using pc::printer_ready;

// The bytes the printer gets for a screen: the DeskJet's when DeskJet.Inst can be
// opened in the current directory or the mode is above 7, else the dot-matrix ones.
std::vector<uint8_t> hard_copy_stream(const PrintImage& image, const PrintJob& job);
bool deskjet_installed();

// Written at column 1 of row 25 while the program waits for a key.
constexpr std::string_view kPrinterNotReadyText =
    "  Printer not ready   - press any key to continue        ";
