#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The paper a printer stream marks: positions in 1/10800 inch, a unit that every dot
// pitch of both printer languages divides (60 to 240 dpi across and 72 dpi down for the
// dot-matrix printer, 75 to 600 dpi for the DeskJet; line spacings in 1/216 inch and
// positions in decipoints of 1/720 inch).
constexpr int kUnitsPerInch = 10800;

struct PaperRect {
  int64_t x = 0, y = 0, w = 0, h = 0;
};

// One page: where graphics were printed (blank dots too, so the picture keeps its
// frame) and which dots got ink, with the finest dot densities used.
struct PaperPage {
  std::vector<PaperRect> areas;
  std::vector<PaperRect> dots;
  int dpi_x = 0, dpi_y = 0;

  void area(const PaperRect& r, int density_x, int density_y);
  void dot(const PaperRect& r) { dots.push_back(r); }
  bool empty() const { return areas.empty(); }
};

// What a decoder made of a stream: its pages, and what it could not take as it came.
struct PaperOutput {
  std::vector<PaperPage> pages;
  std::vector<std::string> problems;  // each names the byte offset it concerns
  long text_characters = 0;           // printed text, which is not drawn

  PaperPage& page() { return pages.back(); }
  // Ends the page being printed; an empty one is not kept.
  void eject();
  void problem(size_t offset, const std::string& what);
};

// A page as pixels, 1 where a dot is inked, over the frame of its graphics.
struct PaperRaster {
  int width = 0, height = 0;
  int dpi_x = 0, dpi_y = 0;
  std::vector<uint8_t> ink;
  bool at(int x, int y) const { return ink[static_cast<size_t>(y) * width + x] != 0; }
};

// One pixel a printer dot (dots) or square pixels at the finer of the two densities.
// Refuses pages of more than kMaxRasterPixels (a stream whose positions run away): a
// whole letter page at 600 dpi is 5100 x 6600, about half of it.
constexpr int64_t kMaxRasterPixels = int64_t{1} << 26;
bool paper_render(const PaperPage& page, bool dots, PaperRaster& out, std::string& error);
