#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The driver file format. A driver file describes the graphics modes of one or more
// adapters; the library takes the geometry of every mode from the registered image.
//
//   offset  size  field
//   0       8     magic "KVGFXDRV"
//   8       2     format version (little endian), kDriverFormatVersion
//   10      8     driver name, NUL-padded ("EGAVGA")
//   18      1     number of adapters n (1..10)
//   then n times: adapter (driver) number, mode count m (1..8), and m mode records of
//                 8 bytes: mode number, width (2), height (2), palette kind, pages,
//                 0 (reserved)
//   last    4     CRC-32 (IEEE 802.3) of every byte before it, little endian
namespace pc::gfx {

constexpr uint16_t kDriverFormatVersion = 1;
constexpr size_t kDriverMagicSize = 8, kDriverNameSize = 8;
extern const char kDriverMagic[kDriverMagicSize + 1];

// Limits a mode record must keep; a record beyond them marks a damaged image.
constexpr int kMaxModeWidth = 1024, kMaxModeHeight = 768, kMaxPages = 4;
constexpr int kMaxAdaptersPerImage = 10, kMaxModesPerAdapter = 8;

// How pixel values map to colours.
enum class PaletteKind : uint8_t {
  Standard = 0,  // 16 colours of the standard palette
  Cga0 = 1,      // four colours: background, light green, light red, yellow
  Cga1 = 2,      // background, light cyan, light magenta, white
  Cga2 = 3,      // background, green, red, brown
  Cga3 = 4,      // background, cyan, magenta, light grey
  Mono = 5,      // two colours: background and white
};
constexpr int kPaletteKinds = 6;

struct ModeInfo {
  int mode = 0;
  int width = 0, height = 0;
  PaletteKind palette = PaletteKind::Standard;
  int pages = 1;
  int colours() const;        // 16, 4 or 2
  int bits_per_pixel() const; // 4, 2 or 1
};

struct DriverEntry {
  int driver = 0;
  std::vector<ModeInfo> modes;
  const ModeInfo* find_mode(int mode) const;
};

struct DriverImage {
  std::string name;
  std::vector<DriverEntry> drivers;
  const DriverEntry* find_driver(int driver) const;
};

std::vector<uint8_t> encode_driver_image(const DriverImage& image);
// kOk with out filled, kInvalidVersion for a well-formed image of another format
// version, kInvalidDriver for anything else (short, foreign, damaged, inconsistent).
int decode_driver_image(const uint8_t* data, size_t size, DriverImage& out);

uint32_t crc32(const uint8_t* data, size_t size);

}  // namespace pc::gfx
