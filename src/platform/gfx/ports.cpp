/*
 * Holds one byte for each port written, a 256-byte BIOS data array and a shared log in a single
 * static object. A write updates its store and then appends to the log; reads leave the log alone.
 */
#include "platform/gfx/ports.h"

#include <array>
#include <unordered_map>

namespace pc {
namespace {

constexpr uint8_t kFloatingBus = 0xFF;
constexpr uint16_t kBiosDataSize = 256;

struct Io {
  std::unordered_map<uint16_t, uint8_t> ports;
  std::array<uint8_t, kBiosDataSize> bios{};
  std::vector<IoWrite> log;
};

Io& io() {
  static Io s;
  return s;
}

}  // namespace

void port_out(uint16_t port, uint8_t value) {
  io().ports[port] = value;
  io().log.push_back({IoWrite::Kind::Port, port, value});
}

uint8_t port_in(uint16_t port) {
  auto it = io().ports.find(port);
  return it == io().ports.end() ? kFloatingBus : it->second;
}

void bios_data_write(uint16_t offset, uint8_t value) {
  // An offset of 256 or more is dropped before the log too, so it leaves no trace.
  if (offset >= kBiosDataSize) return;
  io().bios[offset] = value;
  io().log.push_back({IoWrite::Kind::BiosData, offset, value});
}

uint8_t bios_data_read(uint16_t offset) { return offset < kBiosDataSize ? io().bios[offset] : 0; }

const std::vector<IoWrite>& io_write_log() { return io().log; }
void io_write_log_clear() { io().log.clear(); }

}  // namespace pc
