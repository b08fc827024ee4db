// Font and driver files: any file in the place of one is taken, refused with the
// program's message, or stops with the run-time error; graphics then start and end.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "graphics/graphics_start.h"
#include "graphics/plot_layer.h"
#include "platform/gfx/driver_image.h"
#include "platform/gfx/graphics.h"
#include "platform/main_dir.h"
#include "setup/grsetup.h"

namespace fs = std::filesystem;

namespace {

// The first byte: which kind of file the rest replaces (low 2 bits) and the adapter
// entry of BGI.SEL (the bits above).
const std::vector<std::vector<std::string>> kReplaced = {
    {"4X6.FON"},
    {"8X8X.FON", "14X9X.FON", "16X8.FON"},
    {"CGA.BGI", "EGAVGA.BGI", "IBM8514.BGI", "HERC.BGI", "ATT.BGI", "PC3270.BGI"},
    {},  // nothing replaced: only the driver reader below sees the bytes
};

// A program directory holding the shipped files, and their bytes to put back.
const std::map<std::string, std::string>& shipped_files() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> out;
    const fs::path dir = fuzz::scratch_dir() / "dist";
    fs::create_directories(dir);
    for (const auto& group : kReplaced) {
      for (const std::string& name : group) {
        std::ifstream in(fs::path(KOVAL_FUZZ_DIST_DIR) / name, std::ios::binary);
        out[name].assign(std::istreambuf_iterator<char>(in), {});
        std::ofstream(dir / name, std::ios::binary) << out[name];
      }
    }
    return out;
  }();
  return files;
}

void put_file(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream(fuzz::scratch_dir() / "dist" / name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto& shipped = shipped_files();
  fuzz::text_screen_start();
  const auto& replaced = kReplaced[data[0] & 3];
  const int entry = 1 + (data[0] >> 2) % kGraphicsChoices;
  const std::string selection = bgi_sel_content(entry);
  fuzz::write_file("BGI.SEL", reinterpret_cast<const uint8_t*>(selection.data()), selection.size());
  for (const std::string& name : replaced) put_file(name, data + 1, size - 1);

  pc::gfx::DriverImage image;
  (void)pc::gfx::decode_driver_image(data + 1, size - 1, image);

  program_dir = (fuzz::scratch_dir() / "dist").string() + "/";
  fuzz::run_guarded([] {
    graphics_init();
    plot_layer_init();
    graphics_selection_load();
    graphics_on();
    graphics_off();
  });
  for (const std::string& name : replaced) {
    const std::string& bytes = shipped.at(name);
    put_file(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  return 0;
}
