// Text drawn in pixels, noted beside the pixels for front ends that show characters.
#include <algorithm>
#include <cmath>

#include "platform/framebuffer.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/state.h"

namespace pc::gfx {
namespace {

// A plot notes a few dozen texts; a program that keeps drawing without clearing must
// not grow the list without end (the oldest go first).
constexpr size_t kMaxPixelTexts = 1024;

bool overlaps(const PixelText& t, const detail::Rect& r) {
  return t.x1 <= r.x2 && r.x1 <= t.x2 && t.y1 <= r.y2 && r.y1 <= t.y2;
}

}  // namespace

void note_pixel_text(int x1, int y1, int x2, int y2, std::string_view text, int colour) {
  const detail::State& s = detail::state();
  Framebuffer& fb = framebuffer();
  const uint8_t* px = detail::active_pixels();
  if (!s.active || px == nullptr) return;
  // Viewport to screen, cut to the screen: only what can be seen is noted.
  const detail::Rect box = detail::intersect(
      detail::Rect{std::min(x1, x2) + s.vp.x1, std::min(y1, y2) + s.vp.y1,
                   std::max(x1, x2) + s.vp.x1, std::max(y1, y2) + s.vp.y1},
      detail::screen_rect());
  if (box.empty()) return;
  // Whatever this text was drawn over is gone as text.
  const int page = fb.active_page;
  std::erase_if(fb.pixel_texts,
                [&](const PixelText& t) { return t.page == page && overlaps(t, box); });
  const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  // Drawn in the background colour the text rubs out what was there, and is no text.
  if (first == std::string_view::npos || (colour & 15) == 0) return;
  // Blanks at the ends drew nothing: the box shrinks to the characters, taking the
  // characters as evenly spaced over it.
  const double pitch = static_cast<double>(box.x2 - box.x1 + 1) / static_cast<double>(text.size());
  PixelText t;
  t.x1 = box.x1 + static_cast<int>(std::lround(static_cast<double>(first) * pitch));
  t.x2 = std::max(t.x1, box.x1 + static_cast<int>(std::lround(static_cast<double>(last + 1) * pitch)) - 1);
  t.y1 = box.y1;
  t.y2 = box.y2;
  t.text = std::string(text.substr(first, last - first + 1));
  t.colour = static_cast<uint8_t>(colour & 15);
  t.page = page;
  for (int y = t.y1; y <= t.y2; ++y) {
    const uint8_t* row = px + static_cast<size_t>(y) * fb.width;
    t.pixels.insert(t.pixels.end(), row + t.x1, row + t.x2 + 1);
  }
  if (fb.pixel_texts.size() >= kMaxPixelTexts) fb.pixel_texts.erase(fb.pixel_texts.begin());
  fb.pixel_texts.push_back(std::move(t));
}

void forget_pixel_texts(int page) {
  std::erase_if(framebuffer().pixel_texts,
                [&](const PixelText& t) { return page < 0 || t.page == page; });
}

}  // namespace pc::gfx
