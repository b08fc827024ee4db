/*
 * Covers the way into graphics and out again: registering a driver image, entering one of its
 * modes, and returning to the text screen. init_graph works only after an image for that adapter
 * has been registered, so the DriverRegistration tests start with none and register their own,
 * from shipped files or freshly encoded bytes. The GfxModes tests start with every driver
 * registered and check what a mode sets up in the frame buffer and the mouse coordinates.
 * Detection needs neither and depends only on an environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx_fixture.h"
#include "platform/framebuffer.h"
#include "platform/gfx/driver_image.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace {

namespace g = pc::gfx;

// A file that cannot be opened gives an empty vector and no error, which is why the test that
// registers these files first checks that bytes arrived.
std::vector<uint8_t> read_dist_file(const std::string& name) {
  std::ifstream in(std::string(KOVAL_DIST_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rewrites the trailing checksum so that only the change under test is wrong.
void reseal(std::vector<uint8_t>& img) {
  // The checksum covers everything except the last four bytes, where it is stored low byte first.
  // The image must have at least those four bytes, or size() - 4 would wrap round to a huge
  // length.
  const uint32_t crc = g::crc32(img.data(), img.size() - 4);
  for (int k = 0; k < 4; ++k) img[img.size() - 4 + k] = static_cast<uint8_t>(crc >> (8 * k));
}

std::vector<uint8_t> herc_image() {
  for (const auto& f : g::driver_files())
    if (std::string(f.file_name) == "HERC.BGI") return g::encode_driver_image(f.image);
  // Reached only if no shipped driver has that name; the callers then fail at once on the size or
  // on the registration.
  return {};
}

class DriverRegistration : public ::testing::Test {
 protected:
  // Registered drivers and the last result belong to the library and not to this object, so
  // without this they would carry over into the next test.
  void TearDown() override {
    g::close_graph();
    g::unregister_drivers();
    g::graph_result();
  }
};

TEST_F(DriverRegistration, EveryShippedDriverFileRegistersAndEntersItsModes) {
  const struct {
    const char* file;
    // One file can serve several adapters: EGAVGA.BGI appears with three and CGA.BGI with two.
    int driver, mode;
  } cases[] = {{"CGA.BGI", g::kCga, g::kCgaHi},        {"CGA.BGI", g::kMcga, g::kMcgaHi},
               {"EGAVGA.BGI", g::kEga, g::kEgaHi},     {"EGAVGA.BGI", g::kEgaMono, g::kEgaMonoHi},
               {"EGAVGA.BGI", g::kVga, g::kVgaHi},     {"IBM8514.BGI", g::kIbm8514, g::kIbm8514Lo},
               {"HERC.BGI", g::kHercMono, 0},          {"ATT.BGI", g::kAtt400, g::kAtt400Hi},
               {"PC3270.BGI", g::kPc3270, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<uint8_t> bytes = read_dist_file(c.file);
    ASSERT_FALSE(bytes.empty());
    EXPECT_GE(g::register_driver(bytes.data(), bytes.size()), 0);
    EXPECT_EQ(g::init_graph(c.driver, c.mode), g::kOk);
    g::close_graph();
    // Forgetting the drivers after each case makes sure the next one enters its mode with its own
    // file and not with one registered earlier.
    g::unregister_drivers();
  }
}

TEST_F(DriverRegistration, DamagedOrForeignImagesAreRefused) {
  struct Case {
    const char* what;
    void (*damage)(std::vector<uint8_t>&);
    int code;
  };
  // Cases that do not call reseal are meant to be caught by the length or the checksum. The others
  // get a matching checksum, so that the check of the changed field itself must refuse them. Byte
  // 19 is the adapter number, byte 20 the count of mode records, and the only record takes bytes
  // 21 to 28. With a count of 2 a second record would run into the checksum and past the end.
  const Case cases[] = {
      {"a flipped bit", [](std::vector<uint8_t>& b) { b[22] ^= 0x10; }, g::kInvalidDriver},
      {"the last byte missing", [](std::vector<uint8_t>& b) { b.pop_back(); }, g::kInvalidDriver},
      {"a byte too many", [](std::vector<uint8_t>& b) { b.push_back(0); }, g::kInvalidDriver},
      {"nothing", [](std::vector<uint8_t>& b) { b.clear(); }, g::kInvalidDriver},
      {"another magic",
       [](std::vector<uint8_t>& b) {
         b[0] = 'X';
         reseal(b);
       },
       g::kInvalidDriver},
      {"format version 2",
       [](std::vector<uint8_t>& b) {
         b[8] = 2;
         reseal(b);
       },
       g::kInvalidVersion},
      {"a mode 0 pixels wide",  // mode record: number at 21, width at 22-23
       [](std::vector<uint8_t>& b) {
         b[22] = b[23] = 0;
         reseal(b);
       },
       g::kInvalidDriver},
      {"one mode record more than there is",
       [](std::vector<uint8_t>& b) {
         b[20] = 2;
         reseal(b);
       },
       g::kInvalidDriver},
      {"an adapter number beyond the known ones",
       [](std::vector<uint8_t>& b) {
         b[19] = 11;
         reseal(b);
       },
       g::kInvalidDriver},
      {"a font file instead",
       [](std::vector<uint8_t>& b) { b = read_dist_file("4X6.FON"); }, g::kInvalidDriver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new image for each case, because the damage is done in place and would otherwise add up.
    std::vector<uint8_t> bytes = herc_image();
    ASSERT_EQ(bytes.size(), 33u);  // 19 header + 2 adapter + 8 mode + 4 checksum
    c.damage(bytes);
    EXPECT_EQ(g::register_driver(bytes.data(), bytes.size()), c.code);
    EXPECT_EQ(g::graph_result(), c.code);
    // Had the image been registered in spite of the error, this mode would be found and entered,
    // as the next test shows.
    EXPECT_EQ(g::init_graph(g::kHercMono, 0), g::kFileNotFound) << "nothing was registered";
  }
}

TEST_F(DriverRegistration, InitialisationNeedsARegisteredDriverAndOneOfItsModes) {
  const std::vector<uint8_t> herc = herc_image();
  ASSERT_GE(g::register_driver(herc.data(), herc.size()), 0);
  // The two failures differ: no registered image for the adapter gives kFileNotFound, while a
  // known adapter without that mode gives kInvalidMode. Neither may switch the frame buffer on.
  EXPECT_EQ(g::init_graph(g::kVga, g::kVgaHi), g::kFileNotFound);
  EXPECT_EQ(g::init_graph(g::kHercMono, 1), g::kInvalidMode);
  EXPECT_FALSE(pc::framebuffer().active);
  EXPECT_EQ(g::init_graph(g::kHercMono, 0), g::kOk);
  EXPECT_TRUE(pc::framebuffer().active);
}

TEST_F(DriverRegistration, ARegisteredImageNeedNotStayInMemory) {
  std::vector<uint8_t> herc = herc_image();
  const int slot = g::register_driver(herc.data(), herc.size());
  ASSERT_GE(slot, 0);
  // Wiping the caller's bytes shows that registration keeps what it needs by itself, so the buffer
  // may be reused or freed as soon as the call returns.
  std::fill(herc.begin(), herc.end(), 0);
  EXPECT_EQ(g::init_graph(g::kHercMono, 0), g::kOk);
  EXPECT_EQ(g::max_x(), 719);
  herc = herc_image();  // the same adapters again take the same slot
  EXPECT_EQ(g::register_driver(herc.data(), herc.size()), slot);
}

TEST_F(DriverRegistration, ResultMessagesTellTheFailuresApart) {
  const int codes[] = {g::kOk, g::kNoInitGraph, g::kNotDetected, g::kFileNotFound, g::kInvalidDriver,
                       g::kNoLoadMem, g::kInvalidMode, g::kError, g::kInvalidVersion};
  std::set<std::string> seen;
  // insert reports false for a text already in the set, so two codes sharing a message fail. A
  // code outside the list still gets a message, one that contains its number.
  for (int c : codes) EXPECT_TRUE(seen.insert(g::error_message(c)).second) << c;
  EXPECT_NE(g::error_message(-99).find("-99"), std::string::npos);
}

class GfxModes : public GfxTest {};

TEST_F(GfxModes, EachModeHasItsResolutionColoursPagesAndTextCells) {
  struct Case {
    int driver, mode, max_x, max_y, max_colour, pages, cell_w, cell_h;
  };
  // The limits are the last valid values, so the width and the colour count checked below are one
  // more: 639 stands for 640 columns and 15 for 16 colours.
  const Case cases[] = {
      {g::kCga, g::kCgaC0, 319, 199, 3, 1, 8, 8},     {g::kCga, g::kCgaHi, 639, 199, 1, 1, 8, 8},
      {g::kMcga, g::kMcgaMed, 639, 199, 1, 1, 8, 8},  {g::kMcga, g::kMcgaHi, 639, 479, 1, 1, 8, 19},
      {g::kEga, g::kEgaLo, 639, 199, 15, 4, 8, 8},    {g::kEga, g::kEgaHi, 639, 349, 15, 2, 8, 14},
      {g::kEga64, g::kEga64Hi, 639, 349, 3, 1, 8, 14}, {g::kEgaMono, g::kEgaMonoHi, 639, 349, 1, 2, 8, 14},
      {g::kIbm8514, g::kIbm8514Lo, 639, 479, 15, 1, 8, 19},
      {g::kIbm8514, g::kIbm8514Hi, 1023, 767, 15, 1, 8, 30},
      {g::kHercMono, 0, 719, 347, 1, 2, 9, 14},        {g::kAtt400, g::kAtt400Med, 639, 199, 1, 1, 8, 8},
      {g::kAtt400, g::kAtt400Hi, 639, 399, 1, 1, 8, 16}, {g::kVga, g::kVgaLo, 639, 199, 15, 4, 8, 8},
      {g::kVga, g::kVgaMed, 639, 349, 15, 2, 8, 14},  {g::kVga, g::kVgaHi, 639, 479, 15, 1, 8, 19},
      {g::kPc3270, 0, 719, 349, 1, 1, 9, 14},
  };
  const pc::Framebuffer& fb = pc::framebuffer();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.driver << "/" << c.mode);
    // Each mode is entered straight from the one before, without close_graph between them, so
    // nothing may be left over. From kEgaLo to kEgaHi, for example, the pages must drop from 4 to
    // 2 and the cells grow from 8 to 14 rows.
    enter(c.driver, c.mode);
    EXPECT_EQ(g::max_x(), c.max_x);
    EXPECT_EQ(g::max_y(), c.max_y);
    EXPECT_EQ(g::max_color(), c.max_colour);
    EXPECT_EQ(g::page_count(), c.pages);
    EXPECT_EQ(static_cast<int>(fb.pages.size()), c.pages);
    EXPECT_EQ(fb.width, c.max_x + 1);
    EXPECT_EQ(fb.colours, c.max_colour + 1);
    EXPECT_EQ(fb.cell_width, c.cell_w);
    EXPECT_EQ(fb.cell_height, c.cell_h);
    EXPECT_EQ(pc::mouse::coordinate_width(), c.max_x + 1);
    EXPECT_EQ(pc::mouse::coordinate_height(), c.max_y + 1);
    EXPECT_EQ(g::get_color(), c.max_colour) << "drawing starts in the highest colour";
  }
}

TEST_F(GfxModes, FourColourModesShowTheirFixedPalettes) {
  const struct {
    int mode;
    uint32_t c1, c2, c3;
  } cases[] = {{0, 0x55FF55, 0xFF5555, 0xFFFF55},
               {1, 0x55FFFF, 0xFF55FF, 0xFFFFFF},
               {2, 0x00AA00, 0xAA0000, 0xAA5500},
               {3, 0x00AAAA, 0xAA00AA, 0xAAAAAA}};
  for (const auto& c : cases) {
    enter(g::kCga, c.mode);
    const auto& pal = pc::framebuffer().palette;
    EXPECT_EQ(pal[0], 0x000000u);
    EXPECT_EQ(pal[1], c.c1);
    EXPECT_EQ(pal[2], c.c2);
    EXPECT_EQ(pal[3], c.c3);
  }
}

TEST_F(GfxModes, LeavingGraphicsRestoresTheTextScreenAndTheMouseSpace) {
  // The fixture has already entered graphics, so it is left first. Mode 7 is then set on the text
  // screen, and that is the mode the later close_graph has to bring back.
  g::close_graph();
  pc::bios_set_video_mode(7);
  enter(g::kHercMono, 0);
  EXPECT_TRUE(pc::framebuffer().active);
  enter(g::kHercMono, 0);  // entering twice keeps the text mode to go back to
  g::close_graph();
  EXPECT_FALSE(pc::framebuffer().active);
  EXPECT_FALSE(g::graphics_active());
  EXPECT_EQ(pc::bios_video_mode(), 7);
  EXPECT_EQ(pc::mouse::coordinate_width(), 640);
  EXPECT_EQ(pc::mouse::coordinate_height(), 200);
  // The video mode outlives the test, so it is set to 3 for those that follow.
  pc::bios_set_video_mode(3);
}

TEST(GfxDetection, TheAdapterSettingNamesDriverAndBestMode) {
  const struct {
    const char* setting;
    // The setting is matched without regard to case, as "mcga" and "EgaMono" show. With no setting
    // the answer is VGA, while an unknown name gives kNotDetected and mode 0, not a fallback.
    int driver, mode;
  } cases[] = {{nullptr, g::kVga, g::kVgaHi},     {"CGA", g::kCga, g::kCgaHi},
               {"mcga", g::kMcga, g::kMcgaHi},    {"EGA", g::kEga, g::kEgaHi},
               {"EGA64", g::kEga64, g::kEga64Hi}, {"EgaMono", g::kEgaMono, g::kEgaMonoHi},
               {"IBM8514", g::kIbm8514, g::kIbm8514Hi}, {"herc", g::kHercMono, 0},
               {"ATT400", g::kAtt400, g::kAtt400Hi}, {"VGA", g::kVga, g::kVgaHi},
               {"PC3270", g::kPc3270, 0},         {"SVGA", g::kNotDetected, 0}};
  for (const auto& c : cases) {
    // The last argument makes setenv replace the value from the case before; with 0 the first
    // setting would stay for the whole loop.
    if (c.setting) setenv("KOVAL_ADAPTER", c.setting, 1);
    else unsetenv("KOVAL_ADAPTER");
    int driver = -1, mode = -1;
    g::detect_graph(driver, mode);
    EXPECT_EQ(driver, c.driver) << (c.setting ? c.setting : "unset");
    EXPECT_EQ(mode, c.mode) << (c.setting ? c.setting : "unset");
  }
  // The environment is shared by the whole process, so the variable is removed again, and the call
  // after it takes any result the detection left behind.
  unsetenv("KOVAL_ADAPTER");
  g::graph_result();
}

}  // namespace
