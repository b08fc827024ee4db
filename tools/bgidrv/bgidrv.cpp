// Writes the driver files the program ships into a folder: bgidrv OUTDIR
#include <cstdio>
#include <string>

#include "platform/gfx/driver_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bgidrv OUTDIR\n");
    return 2;
  }
  // The first file that cannot be written ends the run; files written before it stay in the
  // folder.
  for (const pc::gfx::DriverFile& f : pc::gfx::driver_files()) {
    const std::string path = std::string(argv[1]) + "/" + f.file_name;
    const std::vector<uint8_t> bytes = pc::gfx::encode_driver_image(f.image);
    std::FILE* out = std::fopen(path.c_str(), "wb");
    // The order matters: a null stream never reaches fwrite, and fclose can still fail while
    // flushing buffered bytes.
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0) {
      std::fprintf(stderr, "bgidrv: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
