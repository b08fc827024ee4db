/*
 * Holds two constant tables, each built on first use and shared by reference afterwards: the
 * driver images by file, and the adapters by setting name with their preferred mode. Detection
 * picks a driver and mode from the second, which init_graph then looks up among registered images,
 * so both must agree on the numbers.
 */
#include "platform/gfx/driver_table.h"

#include "platform/gfx/graphics.h"

namespace pc::gfx {
namespace {

using P = PaletteKind;

// The four-colour 320x200 modes every colour-graphics adapter of that class offers.
std::vector<ModeInfo> four_colour_modes() {
  // Fields are mode number, width, height, palette and pages; the mode number equals the index of
  // the Cga palette.
  return {{0, 320, 200, P::Cga0, 1}, {1, 320, 200, P::Cga1, 1}, {2, 320, 200, P::Cga2, 1},
          {3, 320, 200, P::Cga3, 1}};
}

// Takes modes by value, so the shared list is extended in a copy. Added modes must not reuse a
// number already present, since decoding rejects duplicates; here they start at 4.
std::vector<ModeInfo> with(std::vector<ModeInfo> modes, std::initializer_list<ModeInfo> more) {
  modes.insert(modes.end(), more);
  return modes;
}

}  // namespace

const std::vector<DriverFile>& driver_files() {
  // No adapter appears in two files. register_driver replaces an image that shares an adapter with
  // the new one, so an overlap would make one file push out another.
  static const std::vector<DriverFile> files = {
      {"CGA.BGI",
       {"CGA",
        {{kCga, with(four_colour_modes(), {{kCgaHi, 640, 200, P::Mono, 1}})},
         {kMcga, with(four_colour_modes(),
                      {{kMcgaMed, 640, 200, P::Mono, 1}, {kMcgaHi, 640, 480, P::Mono, 1}})}}}},
      {"EGAVGA.BGI",
       {"EGAVGA",
        {{kEga, {{kEgaLo, 640, 200, P::Standard, 4}, {kEgaHi, 640, 350, P::Standard, 2}}},
         {kEga64, {{kEga64Lo, 640, 200, P::Standard, 1}, {kEga64Hi, 640, 350, P::Cga1, 1}}},
         {kEgaMono, {{kEgaMonoHi, 640, 350, P::Mono, 2}}},
         {kVga,
          {{kVgaLo, 640, 200, P::Standard, 4},
           {kVgaMed, 640, 350, P::Standard, 2},
           {kVgaHi, 640, 480, P::Standard, 1}}}}}},
      {"IBM8514.BGI",
       {"IBM8514",
        {{kIbm8514,
          {{kIbm8514Lo, 640, 480, P::Standard, 1}, {kIbm8514Hi, 1024, 768, P::Standard, 1}}}}}},
      {"HERC.BGI", {"HERC", {{kHercMono, {{kHercMonoHi, 720, 348, P::Mono, 2}}}}}},
      {"ATT.BGI",
       {"ATT",
        {{kAtt400, with(four_colour_modes(), {{kAtt400Med, 640, 200, P::Mono, 1},
                                              {kAtt400Hi, 640, 400, P::Mono, 1}})}}}},
      {"PC3270.BGI", {"PC3270", {{kPc3270, {{kPc3270Hi, 720, 350, P::Mono, 1}}}}}},
  };
  return files;
}

// Names must be upper case because detect_graph compares them with an upper-cased setting. Each
// best mode is the last one listed for its driver above.
const std::vector<AdapterInfo>& adapters() {
  static const std::vector<AdapterInfo> list = {
      {"CGA", kCga, kCgaHi},           {"MCGA", kMcga, kMcgaHi},
      {"EGA", kEga, kEgaHi},           {"EGA64", kEga64, kEga64Hi},
      {"EGAMONO", kEgaMono, kEgaMonoHi}, {"IBM8514", kIbm8514, kIbm8514Hi},
      {"HERC", kHercMono, kHercMonoHi}, {"ATT400", kAtt400, kAtt400Hi},
      {"VGA", kVga, kVgaHi},           {"PC3270", kPc3270, kPc3270Hi},
  };
  return list;
}

}  // namespace pc::gfx
