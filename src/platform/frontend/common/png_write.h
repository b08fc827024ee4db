#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace pc {

// Writes an indexed image (one palette index a pixel) as an RGB PNG. False on failure.
bool write_indexed_png(const std::string& path, int width, int height, const uint8_t* pixels,
                       const std::array<uint32_t, 16>& palette);

}  // namespace pc
