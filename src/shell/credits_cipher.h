#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How the hidden credits are kept: the pass phrase only as a salted, slow hash, and the
// texts enciphered with a key derived from the phrase, so neither can be read out of
// the program. Byte strings are std::string.

// A stored pass-phrase check: "pbkdf2-sha256:<iterations>:<salt hex>:<hash hex>".
struct PassVerifier {
  uint32_t iterations = 0;
  std::string salt, hash;
};
std::optional<PassVerifier> verifier_parse(std::string_view text);
std::string verifier_format(const PassVerifier& v);
PassVerifier verifier_make(std::string_view phrase, std::string_view salt, uint32_t iterations);
bool verifier_matches(const PassVerifier& v, std::string_view phrase);

// An enciphered text: the cipher bytes and a tag that tells a wrong key from the right.
struct SealedText {
  std::string cipher, tag;
};
std::string text_key(std::string_view phrase, std::string_view salt, uint32_t iterations);
// index tells the texts under one key apart.
SealedText text_seal(std::string_view key, uint32_t index, std::string_view text);
std::optional<std::string> text_open(std::string_view key, uint32_t index, const SealedText& s);
