/*
 * Collects the marks of a page and turns them into pixels. The decoders add areas and dots in
 * paper units; paper_render() then measures the frame over the areas and inks the dots inside it.
 * Both passes round through span_of(), so frame and dots agree on pixel edges.
 */
#include "paper.h"

#include <algorithm>
#include <limits>

void PaperPage::area(const PaperRect& r, int density_x, int density_y) {
  areas.push_back(r);
  dpi_x = std::max(dpi_x, density_x);
  dpi_y = std::max(dpi_y, density_y);
}

void PaperOutput::eject() {
  // The first call creates the page that page() needs. A last page without areas is reused, even
  // if text was printed on it.
  if (pages.empty() || !pages.back().empty()) pages.emplace_back();
}

void PaperOutput::problem(size_t offset, const std::string& what) {
  problems.push_back("byte " + std::to_string(offset) + ": " + what);
}

namespace {

// The pixel edge nearest a paper position, so that dots of a coarser pitch fill whole
// pixels without overlapping their neighbours.
int64_t pixel_edge(int64_t units, int dpi) {
  const int64_t scaled = units * dpi;
  const int64_t half = kUnitsPerInch / 2;
  // Division truncates towards zero, so negative positions are mirrored: at 60 dpi, 90 units round
  // to 1 and -90 to -1.
  return scaled >= 0 ? (scaled + half) / kUnitsPerInch : -((-scaled + half) / kUnitsPerInch);
}

struct PixelSpan {
  int64_t first, end;
};
PixelSpan span_of(int64_t pos, int64_t size, int dpi) {
  const int64_t first = pixel_edge(pos, dpi);
  // Rounding both edges leaves no gaps: 150-unit dots at 240 dpi become 3, 4 and 3 pixels. A
  // zero-width area still gets one pixel.
  return {first, std::max(first + 1, pixel_edge(pos + size, dpi))};
}

}  // namespace

bool paper_render(const PaperPage& page, bool dots, PaperRaster& out, std::string& error) {
  if (page.empty()) {
    error = "the page holds no graphics";
    return false;
  }
  const int square = std::max(page.dpi_x, page.dpi_y);
  const int gx = dots ? page.dpi_x : square, gy = dots ? page.dpi_y : square;
  int64_t x0 = std::numeric_limits<int64_t>::max(), y0 = x0;
  int64_t x1 = std::numeric_limits<int64_t>::min(), y1 = x1;
  for (const PaperRect& r : page.areas) {
    const PixelSpan sx = span_of(r.x, r.w, gx), sy = span_of(r.y, r.h, gy);
    x0 = std::min(x0, sx.first);
    x1 = std::max(x1, sx.end);
    y0 = std::min(y0, sy.first);
    y1 = std::max(y1, sy.end);
  }
  const int64_t w = x1 - x0, h = y1 - y0;
  // Checked before the narrowing to int and the allocation below.
  if (w * h > kMaxRasterPixels) {
    error = "the page is too large to draw (" + std::to_string(w) + " x " + std::to_string(h) +
            " pixels)";
    return false;
  }
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  out.dpi_x = gx;
  out.dpi_y = gy;
  out.ink.assign(static_cast<size_t>(w * h), 0);
  for (const PaperRect& r : page.dots) {
    const PixelSpan sx = span_of(r.x, r.w, gx), sy = span_of(r.y, r.h, gy);
    for (int64_t y = std::max(sy.first, y0); y < std::min(sy.end, y1); ++y) {
      for (int64_t x = std::max(sx.first, x0); x < std::min(sx.end, x1); ++x) {
        out.ink[static_cast<size_t>((y - y0) * w + (x - x0))] = 1;
      }
    }
  }
  return true;
}
