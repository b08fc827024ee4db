#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/frontend/common/frame_compose.h"

namespace pc {

// The graphics screen for terminals that speak the kitty graphics protocol: the frame
// as 24-bit RGB pixels, base64 in chunks of APC commands, shown at the cursor and
// scaled by the terminal to a block of cells.
struct KittyPlacement {
  uint32_t id = 1;        // the image number, to replace or delete it later
  int cols = 80, rows = 25;  // the cells the image covers
  bool compress = true;   // zlib before base64 (plots are mostly one colour)
};

// The terminal takes at most this many payload bytes in one command; every chunk but
// the last must be a multiple of four (whole base64 groups).
constexpr size_t kKittyChunkBytes = 4096;

// Transmit-and-show of one frame: the first command carries the keys (a=T, f=24, the
// size, the id, the cell block, C=1 so the cursor stays, q=2 so the terminal sends no
// answer into our input), the others only m; m=1 on all but the last. Empty for an
// empty frame.
std::string kitty_show(const ComposedFrame& frame, const KittyPlacement& placement);
// Deletes an image and frees its pixels in the terminal.
std::string kitty_delete(uint32_t id);

std::string base64_encode(const uint8_t* data, size_t size);

}  // namespace pc
