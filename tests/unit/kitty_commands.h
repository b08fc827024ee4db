#pragma once
// Reading back what the kitty image encoder sends: its commands, keys and payloads.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kitty_test {

// One APC command of the stream: its keys and its payload.
struct Command {
  std::map<std::string, std::string> keys;
  std::string payload;
};

// The graphics commands in a stream of terminal output, in order; other bytes between
// them (cursor moves) are skipped unless strict asks for nothing but commands.
inline std::vector<Command> split_commands(const std::string& s, bool strict = true) {
  std::vector<Command> out;
  size_t at = 0;
  while (at < s.size()) {
    if (strict) {
      EXPECT_EQ(s.compare(at, 3, "\033_G"), 0) << "command starts at " << at;
    } else {
      at = s.find("\033_G", at);
      if (at == std::string::npos) break;
    }
    const size_t end = s.find("\033\\", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "unterminated command at " << at;
      break;
    }
    const std::string body = s.substr(at + 3, end - at - 3);
    const size_t semi = body.find(';');
    Command c;
    c.payload = semi == std::string::npos ? "" : body.substr(semi + 1);
    const std::string keys = body.substr(0, semi);
    for (size_t k = 0; k < keys.size();) {
      size_t comma = keys.find(',', k);
      if (comma == std::string::npos) comma = keys.size();
      const std::string kv = keys.substr(k, comma - k);
      const size_t eq = kv.find('=');
      c.keys[kv.substr(0, eq)] = eq == std::string::npos ? "" : kv.substr(eq + 1);
      k = comma + 1;
    }
    out.push_back(c);
    at = end + 2;
  }
  return out;
}

inline std::vector<uint8_t> base64_decode(const std::string& s) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<uint8_t> out;
  uint32_t bits = 0;
  int n = 0;
  for (char c : s) {
    const int v = value(c);
    if (v < 0) continue;  // padding
    bits = bits << 6 | static_cast<uint32_t>(v);
    n += 6;
    if (n >= 8) {
      n -= 8;
      out.push_back(static_cast<uint8_t>(bits >> n));
    }
  }
  return out;
}

inline std::string joined_payload(const std::vector<Command>& cmds) {
  std::string all;
  for (const Command& c : cmds) all += c.payload;
  return all;
}

}  // namespace kitty_test
