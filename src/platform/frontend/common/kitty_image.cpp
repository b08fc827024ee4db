/*
 * Turns a composed frame into kitty graphics commands. The pixels are flattened to RGB bytes,
 * deflated if asked, encoded as base64 and cut into chunks, each wrapped in its own escape
 * sequence. The image id in the keys is what a later delete refers to.
 */
#include "platform/frontend/common/kitty_image.h"

#include <zlib.h>

#include <vector>

namespace pc {
namespace {

constexpr const char* kStart = "\033_G";
constexpr const char* kEnd = "\033\\";
// Fast compression: a frame goes out at display rate, and plot frames shrink well
// even at the lowest level.
constexpr int kZlibLevel = 1;

std::vector<uint8_t> rgb_bytes(const ComposedFrame& frame) {
  std::vector<uint8_t> bytes(frame.rgb.size() * 3);
  uint8_t* out = bytes.data();
  for (uint32_t p : frame.rgb) {
    *out++ = static_cast<uint8_t>(p >> 16);
    *out++ = static_cast<uint8_t>(p >> 8);
    *out++ = static_cast<uint8_t>(p);
  }
  return bytes;
}

// False when zlib fails; the caller then sends the pixels as they are.
bool deflate_bytes(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
  // compressBound gives the worst case, so the output buffer cannot be too small; size then
  // becomes the real length and the second resize cuts to it.
  uLongf size = compressBound(static_cast<uLong>(in.size()));
  out.resize(size);
  if (compress2(out.data(), &size, in.data(), static_cast<uLong>(in.size()), kZlibLevel) != Z_OK)
    return false;
  out.resize(size);
  return true;
}

}  // namespace

std::string base64_encode(const uint8_t* data, size_t size) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < size; i += 3) {
    // Three bytes make four digits of six bits: 4D 61 6E gives 19, 22, 5, 46, which is "TWFu".
    const uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  // One or two bytes are left over; missing bits count as zero and '=' fills the group. 4D alone
  // gives "TQ==", 4D 61 gives "TWE=".
  if (i < size) {
    const bool two = i + 1 < size;
    const uint32_t v = uint32_t(data[i]) << 16 | (two ? uint32_t(data[i + 1]) << 8 : 0);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += two ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string kitty_show(const ComposedFrame& frame, const KittyPlacement& p) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.rgb.size() != static_cast<size_t>(frame.width) * frame.height)
    return {};
  std::vector<uint8_t> pixels = rgb_bytes(frame);
  std::string keys = "a=T,f=24,s=" + std::to_string(frame.width) +
                     ",v=" + std::to_string(frame.height) + ",i=" + std::to_string(p.id) +
                     ",c=" + std::to_string(p.cols) + ",r=" + std::to_string(p.rows) + ",C=1,q=2";
  std::vector<uint8_t> packed;
  // The o=z key is added only when the packed bytes were swapped in, so keys and payload agree
  // even after zlib fails.
  if (p.compress && deflate_bytes(pixels, packed)) {
    pixels.swap(packed);
    keys += ",o=z";
  }
  const std::string payload = base64_encode(pixels.data(), pixels.size());
  std::string out;
  out.reserve(payload.size() + (payload.size() / kKittyChunkBytes + 1) * 16 + keys.size());
  for (size_t at = 0; at < payload.size(); at += kKittyChunkBytes) {
    // A payload of 10000 characters goes out as 4096, 4096 and 1808, with m=1, 1, 0; one of
    // exactly 4096 is a single chunk with m=0.
    const bool last = at + kKittyChunkBytes >= payload.size();
    out += kStart;
    if (at == 0) out += keys + ",";
    out += last ? "m=0;" : "m=1;";
    out.append(payload, at, kKittyChunkBytes);
    out += kEnd;
  }
  return out;
}

std::string kitty_delete(uint32_t id) {
  return std::string(kStart) + "a=d,d=I,i=" + std::to_string(id) + ",q=2" + kEnd;
}

}  // namespace pc
