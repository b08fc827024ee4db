#include "platform/frontend/common/kitty_image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <string>
#include <vector>

#include "kitty_commands.h"

namespace {

using kitty_test::base64_decode;
using kitty_test::joined_payload;
using kitty_test::split_commands;


std::vector<uint8_t> rgb_of(const pc::ComposedFrame& f) {
  std::vector<uint8_t> out;
  for (uint32_t p : f.rgb) {
    out.push_back(static_cast<uint8_t>(p >> 16));
    out.push_back(static_cast<uint8_t>(p >> 8));
    out.push_back(static_cast<uint8_t>(p));
  }
  return out;
}

pc::ComposedFrame frame_of(int w, int h, uint32_t fill) {
  pc::ComposedFrame f;
  f.width = w;
  f.height = h;
  f.rgb.assign(static_cast<size_t>(w) * h, fill);
  return f;
}

TEST(KittyImageTest, Base64FollowsTheStandardAlphabetAndPadding) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="},
  };
  for (const auto& [in, want] : cases) {
    const std::string s(in);
    EXPECT_EQ(pc::base64_encode(reinterpret_cast<const uint8_t*>(s.data()), s.size()), want) << in;
  }
}

TEST(KittyImageTest, ATinyFrameGoesAsItsRgbBytesWithTheKeys) {
  pc::ComposedFrame f = frame_of(2, 1, 0);
  f.rgb = {0xFF0000, 0x0055AA};
  pc::KittyPlacement p;
  p.id = 7;
  p.cols = 80;
  p.rows = 25;
  p.compress = false;
  const auto cmds = split_commands(pc::kitty_show(f, p));
  ASSERT_EQ(cmds.size(), 1u);
  const std::map<std::string, std::string> want = {
      {"a", "T"}, {"f", "24"}, {"s", "2"}, {"v", "1"},  {"i", "7"},
      {"c", "80"}, {"r", "25"}, {"C", "1"}, {"q", "2"}, {"m", "0"}};
  EXPECT_EQ(cmds[0].keys, want);
  // FF 00 00 00 55 AA in base64.
  EXPECT_EQ(cmds[0].payload, "/wAAAFWq");
}

TEST(KittyImageTest, LongPayloadsAreChunkedWithOnlyTheFirstCarryingKeys) {
  // 40x30 RGB = 3600 bytes = 4800 base64 digits: one full chunk and the rest.
  const pc::ComposedFrame f = frame_of(40, 30, 0x123456);
  pc::KittyPlacement p;
  p.compress = false;
  const auto cmds = split_commands(pc::kitty_show(f, p));
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].payload.size(), pc::kKittyChunkBytes);
  EXPECT_EQ(cmds[0].keys.at("m"), "1");
  EXPECT_EQ(cmds[0].keys.at("a"), "T");
  EXPECT_EQ(cmds[1].payload.size(), 4800 - pc::kKittyChunkBytes);
  EXPECT_EQ(cmds[1].keys, (std::map<std::string, std::string>{{"m", "0"}}));
  EXPECT_EQ(base64_decode(joined_payload(cmds)), rgb_of(f));
}

TEST(KittyImageTest, ACompressedFrameInflatesToItsPixels) {
  // A plot-like frame: black with a white line and a yellow dot.
  pc::ComposedFrame f = frame_of(640, 480, 0);
  for (int x = 0; x < 640; ++x) f.rgb[240 * 640 + x] = 0xFFFFFF;
  f.rgb[10 * 640 + 20] = 0xFFFF55;
  const auto cmds = split_commands(pc::kitty_show(f, pc::KittyPlacement{}));
  ASSERT_FALSE(cmds.empty());
  EXPECT_EQ(cmds[0].keys.at("o"), "z");
  for (size_t i = 0; i + 1 < cmds.size(); ++i) {
    EXPECT_EQ(cmds[i].payload.size(), pc::kKittyChunkBytes) << i;
    EXPECT_EQ(cmds[i].keys.at("m"), "1") << i;
  }
  EXPECT_EQ(cmds.back().keys.at("m"), "0");
  EXPECT_EQ(cmds.back().payload.size() % 4, 0u);  // base64 ends padded to whole groups
  const std::vector<uint8_t> packed = base64_decode(joined_payload(cmds));
  std::vector<uint8_t> pixels(640 * 480 * 3);
  uLongf size = pixels.size();
  ASSERT_EQ(uncompress(pixels.data(), &size, packed.data(), packed.size()), Z_OK);
  EXPECT_EQ(size, pixels.size());
  EXPECT_EQ(pixels, rgb_of(f));
}

TEST(KittyImageTest, DeleteNamesTheImageAndFreesIt) {
  EXPECT_EQ(pc::kitty_delete(19287), "\033_Ga=d,d=I,i=19287,q=2\033\\");
}

TEST(KittyImageTest, AnEmptyFrameSendsNothing) {
  EXPECT_EQ(pc::kitty_show(pc::ComposedFrame{}, pc::KittyPlacement{}), "");
}

}  // namespace
