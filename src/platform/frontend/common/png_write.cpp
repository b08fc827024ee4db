/*
 * Expands palette indexes to RGB one row at a time and hands the rows to libpng, which writes them
 * to the file.
 */
#include "platform/frontend/common/png_write.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace pc {

bool write_indexed_png(const std::string& path, int width, int height, const uint8_t* pixels,
                       const std::array<uint32_t, 16>& palette) {
  if (width <= 0 || height <= 0 || pixels == nullptr) return false;
  std::FILE* fp = std::fopen(path.c_str(), "wb");
  if (!fp) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // With no error callback given, libpng reports an error by jumping back to this setjmp, so later
  // failures also end in the cleanup below. The null checks come first because png_jmpbuf needs a
  // valid png.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return false;
  }
  png_init_io(png, fp);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The mask keeps the index within the 16 palette entries.
      uint32_t rgb = palette[pixels[static_cast<size_t>(y) * width + x] & 15];
      row[3 * x] = static_cast<png_byte>(rgb >> 16);
      row[3 * x + 1] = static_cast<png_byte>(rgb >> 8);
      row[3 * x + 2] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered data, so a write error can first show here.
  return std::fclose(fp) == 0;
}

}  // namespace pc
