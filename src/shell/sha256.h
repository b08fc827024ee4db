#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// SHA-256 and the constructions on it that keep the hidden credits: HMAC for keyed
// digests and PBKDF2 to make a pass phrase slow to guess. Byte strings are std::string.

using Sha256Digest = std::array<uint8_t, 32>;

class Sha256 {
 public:
  Sha256();
  void update(std::string_view bytes);
  Sha256Digest finish();  // the object is spent afterwards

 private:
  void block(const uint8_t* p);
  std::array<uint32_t, 8> h_;
  std::array<uint8_t, 64> buffer_{};
  size_t buffered_ = 0;
  uint64_t length_ = 0;
};

Sha256Digest sha256(std::string_view bytes);
Sha256Digest hmac_sha256(std::string_view key, std::string_view message);
std::string pbkdf2_sha256(std::string_view pass, std::string_view salt, uint32_t iterations,
                          size_t length);

std::string digest_bytes(const Sha256Digest& d);
std::string hex_encode(std::string_view bytes);
// The bytes of a string of hex digits; false when it is not one.
bool hex_decode(std::string_view hex, std::string& bytes);
