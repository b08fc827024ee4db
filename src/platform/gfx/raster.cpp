// The rasteriser: every primitive works out its clip rectangle once, then plots only
// pixels inside it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/state.h"

namespace pc::gfx {
namespace {

using detail::Rect;
using detail::state;

// A target for one primitive: the active page, its width, the clip rectangle and the
// pixel value, fixed when the primitive starts.
struct Canvas {
  uint8_t* px;
  int width;
  Rect clip;
  uint8_t value;
  int ox, oy;  // viewport origin

  void plot(int x, int y) const {
    if (clip.contains(x, y)) px[static_cast<size_t>(y) * width + x] = value;
  }
};

bool make_canvas(int colour, Canvas& c) {
  c.px = detail::active_pixels();
  if (c.px == nullptr) return false;
  c.clip = detail::clip_rect();
  if (c.clip.empty()) return false;
  c.width = state().info.width;
  c.value = static_cast<uint8_t>(colour & max_color());
  c.ox = state().vp.x1;
  c.oy = state().vp.y1;
  return true;
}

// A line in screen coordinates. Pixel i (0 at the first end) steps once along the
// longer axis and round(i * d / D) along the other; pattern bit 15 - (i mod 16) says
// whether it is lit. Only the steps whose long-axis coordinate is inside the clip
// rectangle are walked.
void raster_line(const Canvas& c, int x1, int y1, int x2, int y2, uint16_t pattern) {
  const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t big = x_major ? std::llabs(dx) : std::llabs(dy);
  const int64_t small = x_major ? std::llabs(dy) : std::llabs(dx);
  const int sa = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int sb = (x_major ? dy : dx) < 0 ? -1 : 1;
  const int64_t a1 = x_major ? x1 : y1, b1 = x_major ? y1 : x1;
  const int64_t amin = x_major ? c.clip.x1 : c.clip.y1, amax = x_major ? c.clip.x2 : c.clip.y2;
  const int64_t bmin = x_major ? c.clip.y1 : c.clip.x1, bmax = x_major ? c.clip.y2 : c.clip.x2;
  const int64_t lo = std::max<int64_t>(0, sa > 0 ? amin - a1 : a1 - amax);
  const int64_t hi = std::min<int64_t>(big, sa > 0 ? amax - a1 : a1 - amin);
  if (lo > hi) return;
  // Minor offset q = floor((2 * small * i + big) / (2 * big)), kept as quotient and rest.
  const int64_t den = 2 * std::max<int64_t>(big, 1);
  const int64_t num = 2 * small * lo + big;
  int64_t q = num / den, rest = num % den;
  for (int64_t i = lo; i <= hi; ++i) {
    const int64_t a = a1 + sa * i, b = b1 + sb * q;
    if (b >= bmin && b <= bmax && (pattern & (0x8000u >> (i & 15)))) {
      const int64_t x = x_major ? a : b, y = x_major ? b : a;
      c.px[static_cast<size_t>(y) * c.width + static_cast<size_t>(x)] = c.value;
    }
    rest += 2 * small;
    if (rest >= den) {
      rest -= den;
      ++q;
    }
  }
}

// How much shorter a circle is than wide on this screen, so that it looks round when
// the whole screen fills a 4:3 display.
long double circle_aspect() {
  const ModeInfo& m = state().info;
  return 4.0L * m.height / (3.0L * m.width);
}

int rounded_root(long double v) { return static_cast<int>(std::lround(std::sqrt(std::max(v, 0.0L)))); }

}  // namespace

void put_pixel(int x, int y, int colour) {
  Canvas c;
  if (!make_canvas(colour, c)) return;
  c.plot(x + c.ox, y + c.oy);
  detail::changed();
}

int get_pixel(int x, int y) {
  const uint8_t* px = detail::active_pixels();
  const int sx = x + state().vp.x1, sy = y + state().vp.y1;
  if (px == nullptr || !detail::screen_rect().contains(sx, sy)) return 0;
  return px[static_cast<size_t>(sy) * state().info.width + sx];
}

void line(int x1, int y1, int x2, int y2) {
  Canvas c;
  if (!make_canvas(state().colour, c)) return;
  raster_line(c, x1 + c.ox, y1 + c.oy, x2 + c.ox, y2 + c.oy, state().line.pattern);
  detail::changed();
}

void rectangle(int x1, int y1, int x2, int y2) {
  const Point corners[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  draw_poly(5, corners);
}

void draw_poly(int n, const Point* points) {
  if (n < 2 || points == nullptr) {
    detail::set_result(kError);
    return;
  }
  Canvas c;
  if (!make_canvas(state().colour, c)) return;
  const uint16_t pattern = state().line.pattern;
  for (int i = 0; i + 1 < n; ++i)
    raster_line(c, points[i].x + c.ox, points[i].y + c.oy, points[i + 1].x + c.ox,
                points[i + 1].y + c.oy, pattern);
  detail::changed();
}

void bar(int x1, int y1, int x2, int y2) {
  const detail::State& s = state();
  if (!s.active) return;
  const int ox = s.vp.x1, oy = s.vp.y1;
  const Rect r = detail::intersect(detail::clip_rect(), {std::min(x1, x2) + ox, std::min(y1, y2) + oy,
                                                         std::max(x1, x2) + ox, std::max(y1, y2) + oy});
  if (r.empty()) return;
  detail::fill_rect(r, static_cast<uint8_t>(s.fill_pattern == kSolidFill ? s.fill_colour : 0));
  detail::text_clear_covered(r);  // an opaque bar hides the characters under it
  detail::changed();
}

// The outline is the union of one point a column (its height rounded from the ellipse)
// and one point a row (its half-width rounded), so it has no gaps on any slope.
void circle(int x, int y, int r) {
  Canvas c;
  if (r < 0 || !make_canvas(state().colour, c)) return;
  const int cx = x + c.ox, cy = y + c.oy;
  const int rx = r;
  const int ry = static_cast<int>(std::lround(r * circle_aspect()));
  if (ry == 0) {
    for (int i = -rx; i <= rx; ++i) c.plot(cx + i, cy);
  } else {
    const long double rx2 = static_cast<long double>(rx) * rx, ry2 = static_cast<long double>(ry) * ry;
    for (int i = -rx; i <= rx; ++i) {
      const int h = rx == 0 ? ry : rounded_root(ry2 * (rx2 - static_cast<long double>(i) * i) / rx2);
      c.plot(cx + i, cy - h);
      c.plot(cx + i, cy + h);
    }
    for (int j = -ry; j <= ry; ++j) {
      const int w = rounded_root(rx2 * (ry2 - static_cast<long double>(j) * j) / ry2);
      c.plot(cx - w, cy + j);
      c.plot(cx + w, cy + j);
    }
  }
  detail::changed();
}

}  // namespace pc::gfx
