/*
 * Converts a driver image between its in-memory form and the byte layout of a driver file, and
 * looks up adapters and modes in it. Encoding appends fields in file order and finishes with a
 * checksum over everything written so far. Decoding checks magic, checksum and version before it
 * trusts any count, then range-checks each record while building a local image, which reaches the
 * caller only when the whole input has passed. The lookup methods double as the duplicate checks
 * during decoding.
 */
#include "platform/gfx/driver_image.h"

#include <array>
#include <cstring>

#include "platform/gfx/graphics.h"

namespace pc::gfx {

const char kDriverMagic[kDriverMagicSize + 1] = "KVGFXDRV";

namespace {

// 8 + 2 + 8 + 1 = 19 bytes; the last of them, at offset 18, is the adapter count.
constexpr size_t kHeaderSize = kDriverMagicSize + 2 + kDriverNameSize + 1;
constexpr size_t kModeRecordSize = 8;
constexpr size_t kCrcSize = 4;

// One entry per byte value, for the reflected form of the CRC that shifts right and takes the
// lowest bit first. This lets crc32 advance a whole byte per lookup.
std::array<uint32_t, 256> make_crc_table() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}

void put16(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

int get16(const uint8_t* p) { return p[0] | (p[1] << 8); }

// The palette comes from a cast of a raw file byte, so it may hold a number that no enumerator
// has; the comparison with kPaletteKinds rejects those.
bool mode_valid(const ModeInfo& m) {
  return m.width >= 1 && m.width <= kMaxModeWidth && m.height >= 1 &&
         m.height <= kMaxModeHeight && static_cast<int>(m.palette) < kPaletteKinds &&
         m.pages >= 1 && m.pages <= kMaxPages;
}

}  // namespace

int ModeInfo::colours() const {
  switch (palette) {
    case PaletteKind::Standard: return 16;
    case PaletteKind::Mono: return 2;
    default: return 4;
  }
}

// Follows from colours(), so a new palette kind needs its colour count set there first.
int ModeInfo::bits_per_pixel() const {
  switch (colours()) {
    case 16: return 4;
    case 4: return 2;
    default: return 1;
  }
}

// The result points into modes and is valid only until that vector changes.
const ModeInfo* DriverEntry::find_mode(int m) const {
  for (const ModeInfo& info : modes)
    if (info.mode == m) return &info;
  return nullptr;
}

const DriverEntry* DriverImage::find_driver(int d) const {
  for (const DriverEntry& e : drivers)
    if (e.driver == d) return &e;
  return nullptr;
}

uint32_t crc32(const uint8_t* data, size_t size) {
  static const std::array<uint32_t, 256> table = make_crc_table();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Counts and numbers are cut to the width of their fields without a check; the limits are enforced
// by decode_driver_image.
std::vector<uint8_t> encode_driver_image(const DriverImage& image) {
  std::vector<uint8_t> out(kDriverMagic, kDriverMagic + kDriverMagicSize);
  put16(out, kDriverFormatVersion);
  // Exactly eight bytes are written: a longer name is cut, a shorter one padded with zeros.
  for (size_t i = 0; i < kDriverNameSize; ++i)
    out.push_back(i < image.name.size() ? static_cast<uint8_t>(image.name[i]) : 0);
  out.push_back(static_cast<uint8_t>(image.drivers.size()));
  for (const DriverEntry& e : image.drivers) {
    out.push_back(static_cast<uint8_t>(e.driver));
    out.push_back(static_cast<uint8_t>(e.modes.size()));
    for (const ModeInfo& m : e.modes) {
      out.push_back(static_cast<uint8_t>(m.mode));
      put16(out, m.width);
      put16(out, m.height);
      out.push_back(static_cast<uint8_t>(m.palette));
      out.push_back(static_cast<uint8_t>(m.pages));
      out.push_back(0);
    }
  }
  const uint32_t crc = crc32(out.data(), out.size());
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(crc >> (8 * k)));
  return out;
}

int decode_driver_image(const uint8_t* data, size_t size, DriverImage& out) {
  if (data == nullptr || size < kHeaderSize + kCrcSize ||
      std::memcmp(data, kDriverMagic, kDriverMagicSize) != 0)
    return kInvalidDriver;
  // The size check above guarantees at least 19 bytes of body, so the whole header can be read
  // without further tests.
  const size_t body = size - kCrcSize;
  const uint32_t stored = static_cast<uint32_t>(data[body]) | (data[body + 1] << 8) |
                          (data[body + 2] << 16) | (static_cast<uint32_t>(data[body + 3]) << 24);
  // Checked before the version, so a damaged version field reports kInvalidDriver and
  // kInvalidVersion is kept for intact images.
  if (crc32(data, body) != stored) return kInvalidDriver;
  if (get16(data + kDriverMagicSize) != kDriverFormatVersion) return kInvalidVersion;

  DriverImage img;
  const uint8_t* name = data + kDriverMagicSize + 2;
  for (size_t i = 0; i < kDriverNameSize && name[i] != 0; ++i) img.name += static_cast<char>(name[i]);
  const int n = data[kHeaderSize - 1];
  if (n < 1 || n > kMaxAdaptersPerImage) return kInvalidDriver;
  size_t pos = kHeaderSize;
  for (int i = 0; i < n; ++i) {
    if (pos + 2 > body) return kInvalidDriver;
    DriverEntry e;
    e.driver = data[pos];
    const int m = data[pos + 1];
    pos += 2;
    // The mode count is checked against the remaining bytes here, once for all records: m = 3
    // needs 24 bytes before the checksum. Refusing a repeated adapter keeps find_driver
    // unambiguous.
    if (e.driver < kFirstDriver || e.driver > kLastDriver || m < 1 || m > kMaxModesPerAdapter ||
        img.find_driver(e.driver) != nullptr || pos + m * kModeRecordSize > body)
      return kInvalidDriver;
    for (int j = 0; j < m; ++j, pos += kModeRecordSize) {
      const uint8_t* r = data + pos;
      ModeInfo info;
      info.mode = r[0];
      info.width = get16(r + 1);
      info.height = get16(r + 3);
      info.palette = static_cast<PaletteKind>(r[5]);
      info.pages = r[6];
      if (!mode_valid(info) || e.find_mode(info.mode) != nullptr) return kInvalidDriver;
      e.modes.push_back(info);
    }
    img.drivers.push_back(std::move(e));
  }
  // Bytes left between the last record and the checksum mean that the counts and the content
  // disagree.
  if (pos != body) return kInvalidDriver;
  out = std::move(img);
  return kOk;
}

}  // namespace pc::gfx
