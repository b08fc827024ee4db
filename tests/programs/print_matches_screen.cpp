// Compares a screen dump with a printed page decoded one pixel a dot: the page must have
// the screen's size and ink exactly where the screen's colour is not the background's.
// With --turned the page is the DeskJet's rotated one: a raster row a screen column, the
// bottom of the screen on the left.
//   print_matches_screen [--turned] SCREEN.png PAGE.png [BACKGROUND_RRGGBB]
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool read_rgb(const char* path, png_image& image, std::vector<png_byte>& rgb) {
  image = {};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  image.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool turned = argc > 1 && std::string(argv[1]) == "--turned";
  if (turned) {
    --argc;
    ++argv;
  }
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr,
                 "usage: print_matches_screen [--turned] SCREEN.png PAGE.png [BACKGROUND_RRGGBB]\n");
    return 2;
  }
  const unsigned long background = argc == 4 ? std::strtoul(argv[3], nullptr, 16) : 0;
  png_image screen, page;
  std::vector<png_byte> s, p;
  if (!read_rgb(argv[1], screen, s) || !read_rgb(argv[2], page, p)) {
    std::fprintf(stderr, "a picture cannot be read\n");
    return 2;
  }
  const png_uint_32 w = screen.width, h = screen.height;
  if ((turned ? h : w) != page.width || (turned ? w : h) != page.height) {
    std::printf("sizes differ: screen %ux%u, page %ux%u\n", screen.width, screen.height, page.width,
                page.height);
    return 1;
  }
  long differ = 0;
  for (png_uint_32 y = 0; y < h; ++y) {
    for (png_uint_32 x = 0; x < w; ++x) {
      const size_t i = 3 * (static_cast<size_t>(y) * w + x);
      const unsigned long colour = (s[i] << 16u) | (s[i + 1] << 8u) | s[i + 2];
      const bool foreground = colour != background;
      // Turned: page column c and row r show screen column r, row h - 1 - c.
      const size_t j = turned ? 3 * (static_cast<size_t>(x) * h + (h - 1 - y)) : i;
      const bool ink = p[j] < 128;
      differ += foreground != ink;
    }
  }
  if (differ != 0) {
    std::printf("%ld pixels differ\n", differ);
    return 1;
  }
  std::printf("same\n");
  return 0;
}
