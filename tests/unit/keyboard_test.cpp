#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace {

struct NamedCase {
  const char* name;
  uint8_t ascii, scan;
};

TEST(KeyboardTest, NamesMapToPcKeystrokes) {
  const NamedCase cases[] = {
      {"F1", 0, 59},     {"F10", 0, 68},  {"S-F1", 0, 84},   {"S-F9", 0, 92},
      {"S-F10", 0, 93},  {"A-X", 0, 45},  {"A-A", 0, 30},    {"A-Q", 0, 16},
      {"A-M", 0, 50},    {"Up", 0, 72},   {"Down", 0, 80},   {"Left", 0, 75},
      {"Right", 0, 77},  {"PgUp", 0, 73}, {"PgDn", 0, 81},   {"Home", 0, 71},
      {"End", 0, 79},    {"Ins", 0, 82},  {"Del", 0, 83},    {"Esc", 27, 1},
      {"Enter", 13, 28}, {"Bksp", 8, 14}, {"Tab", 9, 15},    {"Space", 32, 57},
      {"a", 'a', 30},    {"Z", 'Z', 44},  {"7", '7', 8},     {".", '.', 52},
  };
  for (const auto& c : cases) {
    auto k = pc::key_by_name(c.name);
    ASSERT_TRUE(k.has_value()) << c.name;
    EXPECT_EQ(k->ascii, c.ascii) << c.name;
    EXPECT_EQ(k->scan, c.scan) << c.name;
  }
}

TEST(KeyboardTest, UnknownNamesAreRefused) {
  for (const char* name : {"F0", "F13", "S-F11", "A-1", "S-a", "Enterr", "", "F1x",
                           // Ten digits and more once overflowed into a valid number.
                           "F4294967297", "F0000000001", "F001", "S-F4294967297"})
    EXPECT_FALSE(pc::key_by_name(name).has_value()) << name;
}

TEST(KeyboardTest, AltScansRoundTrip) {
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(pc::letter_of_alt_scan(pc::alt_letter_scan(c)), c);
  EXPECT_EQ(pc::letter_of_alt_scan(59), 0);
}

TEST(KeyboardTest, QueueKeepsOrder) {
  pc::key_queue_clear();
  pc::key_push({0, 59});
  pc::key_push({'x', 45});
  EXPECT_TRUE(pc::bios_key_waiting());
  EXPECT_EQ(pc::bios_read_key(), (pc::KeyStroke{0, 59}));
  EXPECT_EQ(pc::bios_read_key(), (pc::KeyStroke{'x', 45}));
  EXPECT_FALSE(pc::bios_key_waiting());
}

}  // namespace
