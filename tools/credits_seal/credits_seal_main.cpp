// Usage: credits_seal < input, where the input holds three lines: the pass phrase and
// the two texts (code page 437 bytes). Prints the lines to paste into the program.
#include <cstdio>
#include <iostream>
#include <random>
#include <string>

#include "shell/credits_cipher.h"
#include "shell/sha256.h"

namespace {

constexpr uint32_t kIterations = 50000;

std::string random_salt() {
  std::random_device rd;
  std::string s;
  for (int i = 0; i < 16; ++i) s += static_cast<char>(rd() & 0xFF);
  return s;
}

}  // namespace

int main() {
  std::string phrase, first, second;
  if (!std::getline(std::cin, phrase) || !std::getline(std::cin, first) ||
      !std::getline(std::cin, second)) {
    std::fprintf(stderr, "credits_seal: give the pass phrase and two texts, one a line\n");
    return 2;
  }
  const PassVerifier v = verifier_make(phrase, random_salt(), kIterations);
  const std::string salt = random_salt();
  const std::string key = text_key(phrase, salt, kIterations);
  std::printf("verifier %s\n", verifier_format(v).c_str());
  std::printf("text salt %s iterations %u\n", hex_encode(salt).c_str(), kIterations);
  int index = 0;
  for (const std::string& text : {first, second}) {
    const SealedText s = text_seal(key, static_cast<uint32_t>(++index), text);
    std::printf("text %d cipher %s tag %s\n", index, hex_encode(s.cipher).c_str(),
                hex_encode(s.tag).c_str());
  }
  return 0;
}
