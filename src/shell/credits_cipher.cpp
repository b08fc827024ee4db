/*
 * Derives a stored check and a text key from a pass phrase, and seals texts under that key.
 * text_seal XORs the text with an HMAC key stream and then tags the cipher bytes. text_open
 * recomputes the tag first and deciphers only when it matches. Opening therefore needs the same
 * phrase, salt, iteration count and index as sealing, and a mismatch comes back as nullopt.
 */
#include "shell/credits_cipher.h"

#include <charconv>

#include "platform/text_cat.h"
#include "shell/sha256.h"

namespace {

constexpr std::string_view kVerifierKind = "pbkdf2-sha256";
constexpr size_t kKeyBytes = 32, kTagBytes = 16;

// Most significant byte first and four bytes wide whatever the value, so 258 gives 00 00 01 02 and
// the joined HMAC fields keep fixed positions.
std::string be32(uint32_t v) {
  std::string s;
  for (int i = 3; i >= 0; --i) s += static_cast<char>(v >> (8 * i));
  return s;
}

// The key stream: HMAC blocks over the text's index and a block counter.
std::string key_stream(std::string_view key, uint32_t index, size_t length) {
  std::string out;
  // Each block adds 32 bytes. A 76-byte text takes three blocks, and the 96 bytes are then cut to
  // 76.
  for (uint32_t block = 0; out.size() < length; ++block)
    out += digest_bytes(hmac_sha256(key, cat("stream", be32(index), be32(block))));
  out.resize(length);
  return out;
}

std::string tag_of(std::string_view key, uint32_t index, std::string_view cipher) {
  // The "tag" label keeps this input distinct from the "stream" one under the same key. The first
  // 16 of the 32 digest bytes are kept.
  return digest_bytes(hmac_sha256(key, cat("tag", be32(index), cipher))).substr(0, kTagBytes);
}

// Compares without stopping at the first difference.
bool same_bytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

std::string xored(std::string_view text, std::string_view stream) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ stream[i]);
  return out;
}

}  // namespace

std::optional<PassVerifier> verifier_parse(std::string_view text) {
  const size_t a = text.find(':');
  if (a == std::string_view::npos || text.substr(0, a) != kVerifierKind) return std::nullopt;
  const size_t b = text.find(':', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  const size_t c = text.find(':', b + 1);
  if (c == std::string_view::npos) return std::nullopt;
  PassVerifier v;
  const std::string_view count = text.substr(a + 1, b - a - 1);
  const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), v.iterations);
  // The count must fill its field: "50000x" stops before the end and fails, as do an overflowing
  // number and zero.
  if (ec != std::errc() || end != count.data() + count.size() || v.iterations == 0) return std::nullopt;
  if (!hex_decode(text.substr(b + 1, c - b - 1), v.salt) || v.salt.empty()) return std::nullopt;
  // The hash must be 32 bytes, because verifier_matches derives that many and same_bytes rejects
  // unequal lengths.
  if (!hex_decode(text.substr(c + 1), v.hash) || v.hash.size() != kKeyBytes) return std::nullopt;
  return v;
}

std::string verifier_format(const PassVerifier& v) {
  return cat(kVerifierKind, ":", std::to_string(v.iterations), ":", hex_encode(v.salt), ":",
             hex_encode(v.hash));
}

PassVerifier verifier_make(std::string_view phrase, std::string_view salt, uint32_t iterations) {
  return PassVerifier{iterations, std::string(salt), pbkdf2_sha256(phrase, salt, iterations, kKeyBytes)};
}

bool verifier_matches(const PassVerifier& v, std::string_view phrase) {
  return same_bytes(pbkdf2_sha256(phrase, v.salt, v.iterations, kKeyBytes), v.hash);
}

std::string text_key(std::string_view phrase, std::string_view salt, uint32_t iterations) {
  return pbkdf2_sha256(phrase, salt, iterations, kKeyBytes);
}

// Texts under one key need different indexes, since the stream depends on nothing but key, index
// and length.
SealedText text_seal(std::string_view key, uint32_t index, std::string_view text) {
  SealedText s;
  s.cipher = xored(text, key_stream(key, index, text.size()));
  s.tag = tag_of(key, index, s.cipher);
  return s;
}

std::optional<std::string> text_open(std::string_view key, uint32_t index, const SealedText& s) {
  if (!same_bytes(tag_of(key, index, s.cipher), s.tag)) return std::nullopt;
  // XOR with the same stream undoes itself, so opening repeats the sealing step.
  return xored(s.cipher, key_stream(key, index, s.cipher.size()));
}
