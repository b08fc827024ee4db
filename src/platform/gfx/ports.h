#pragma once
#include <cstdint>
#include <vector>

namespace pc {

// The I/O port space and the BIOS data area (segment 40h), emulated. Programs that
// program a video card directly write here; nothing reacts to the writes, but they are
// kept in order so that a test can see what was sent.

void port_out(uint16_t port, uint8_t value);
// The last value written to the port; 0FFh (a floating bus) for a port never written.
uint8_t port_in(uint16_t port);

// Offsets 0..255 of segment 40h. Reads give what was last written (0 at start).
void bios_data_write(uint16_t offset, uint8_t value);
uint8_t bios_data_read(uint16_t offset);

struct IoWrite {
  enum class Kind : uint8_t { Port, BiosData } kind;
  uint16_t address;
  uint8_t value;
  bool operator==(const IoWrite&) const = default;
};
// Every port and BIOS data write since the last clear, oldest first.
const std::vector<IoWrite>& io_write_log();
void io_write_log_clear();

}  // namespace pc
