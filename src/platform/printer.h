#pragma once
#include <cstdint>

namespace pc {

// BIOS printer service (interrupt 17h) for port 0. The destination comes from the
// KOVAL_PRINTER setting: a file to append to, or "|command" to pipe into. Without one
// the printer is not ready.
constexpr uint8_t kPrinterTimeout = 0x01, kPrinterIoError = 0x08, kPrinterSelected = 0x10,
                  kPrinterOutOfPaper = 0x20, kPrinterAck = 0x40, kPrinterNotBusy = 0x80;

uint8_t printer_status();  // function 2
// Function 0: send one byte; returns the status afterwards.
uint8_t printer_write(uint8_t byte);
bool printer_ready();  // selected, not busy, no error, paper present
// Ends the job: flushes and closes the destination (also at exit). False when the bytes
// did not all arrive: a write or the flush failed, or the print command failed.
bool printer_close();

}  // namespace pc
