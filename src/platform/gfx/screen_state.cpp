// Colours, palette, line and fill styles, viewport, pages and clearing.
#include <algorithm>

#include "platform/framebuffer.h"
#include "platform/gfx/state.h"

namespace pc::gfx {

namespace detail {

// Rectangles that do not meet come out with crossed edges, which empty() detects: {0,0,9,9} with
// {20,0,29,9} gives {20,0,9,9}.
Rect intersect(const Rect& a, const Rect& b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

Rect screen_rect() {
  if (!state().active) return {0, 0, -1, -1};
  return {0, 0, state().info.width - 1, state().info.height - 1};
}

Rect clip_rect() {
  const State& s = state();
  if (!s.active || !s.vp.clip) return screen_rect();
  return intersect(screen_rect(), {s.vp.x1, s.vp.y1, s.vp.x2, s.vp.y2});
}

uint8_t* active_pixels() {
  Framebuffer& fb = framebuffer();
  if (!state().active || fb.pages.empty()) return nullptr;
  return fb.pages[fb.active_page].data();
}

void fill_rect(const Rect& r, uint8_t value) {
  uint8_t* px = active_pixels();
  if (px == nullptr || r.empty()) return;
  const int w = state().info.width;
  // Nothing is clipped here, so r must already lie on the screen. Its edges are inclusive while
  // std::fill stops before its end, hence the + 1.
  for (int y = r.y1; y <= r.y2; ++y)
    std::fill(px + static_cast<size_t>(y) * w + r.x1, px + static_cast<size_t>(y) * w + r.x2 + 1,
              value);
}

void apply_palette() {
  const State& s = state();
  const auto pc = pc_palette();
  auto& pal = framebuffer().palette;
  // Starting from the full table undoes the entries an earlier palette kind replaced.
  pal = pc;
  pal[0] = pc[s.bk & 15];
  // The second to fourth colour of each four-colour palette, as indexes of pc.
  static constexpr int kFourColour[4][3] = {{10, 12, 14}, {11, 13, 15}, {2, 4, 6}, {3, 5, 7}};
  switch (s.info.palette) {
    case PaletteKind::Standard: break;
    case PaletteKind::Mono: pal[1] = pc[15]; break;
    default: {
      // The distance from Cga0 picks the table row, so the four kinds must stay consecutive and in
      // row order. With k = 1, entries 1 to 3 become pc[11], pc[13] and pc[15].
      const int k = static_cast<int>(s.info.palette) - static_cast<int>(PaletteKind::Cga0);
      for (int i = 0; i < 3; ++i) pal[i + 1] = pc[kFourColour[k][i]];
    }
  }
}

}  // namespace detail

using detail::state;

int max_x() { return state().active ? state().info.width - 1 : 0; }
int max_y() { return state().active ? state().info.height - 1 : 0; }
int max_color() { return state().active ? state().info.colours() - 1 : 0; }
int page_count() { return state().active ? state().info.pages : 0; }

// The mask wraps instead of rejecting: with 16 colours, 17 is stored as 1. With graphics off
// max_color() is 0, so 0 is stored.
void set_color(int colour) { state().colour = colour & max_color(); }
int get_color() { return state().colour; }

// No pixel is rewritten: value 0 changes its look through palette entry 0. With graphics off the
// colour is only remembered.
void set_bk_color(int colour) {
  state().bk = colour & 15;
  if (!state().active) return;
  detail::apply_palette();
  detail::changed();
}
int get_bk_color() { return state().bk; }

void set_line_style(int style, uint16_t pattern, int thickness) {
  static constexpr uint16_t kPatterns[] = {kSolidPattern, kDottedPattern, kCenterPattern,
                                           kDashedPattern};
  // The range check must come before kPatterns is indexed by style. A refused call leaves the
  // earlier settings whole.
  if (style < kSolidLine || style > kUserBitLine || thickness != kNormWidth) {
    detail::set_result(kError);
    return;
  }
  LineSettings& l = state().line;
  l.style = style;
  l.pattern = style == kUserBitLine ? pattern : kPatterns[style];
  l.thickness = thickness;
}
LineSettings get_line_settings() { return state().line; }

void set_fill_style(int pattern, int colour) {
  if (pattern != kEmptyFill && pattern != kSolidFill) {
    detail::set_result(kError);
    return;
  }
  state().fill_pattern = pattern;
  state().fill_colour = colour & max_color();
}

void set_viewport(int x1, int y1, int x2, int y2, bool clip) {
  const detail::State& s = state();
  // A refused rectangle leaves the old viewport in place. Accepted corners lie on the screen,
  // which clear_viewport() relies on when it fills without clipping.
  if (!s.active || x1 < 0 || y1 < 0 || x2 >= s.info.width || y2 >= s.info.height || x1 > x2 ||
      y1 > y2) {
    detail::set_result(kError);
    return;
  }
  state().vp = {x1, y1, x2, y2, clip};
}
ViewPort get_viewport() { return state().vp; }

void set_active_page(int page) {
  // page_count() is 0 with graphics off, so every page number is refused then.
  if (page < 0 || page >= page_count()) {
    detail::set_result(kError);
    return;
  }
  framebuffer().active_page = page;
}

void set_visual_page(int page) {
  if (page < 0 || page >= page_count()) {
    detail::set_result(kError);
    return;
  }
  Framebuffer& fb = framebuffer();
  fb.visual_page = page;
  // The text layer has to follow the visual page, or the characters of the page shown before would
  // remain.
  fb.text_layer = state().text_pages[page];
  detail::changed();
}

int active_page() { return framebuffer().active_page; }
int visual_page() { return framebuffer().visual_page; }

void clear_device() {
  const detail::Rect r = detail::screen_rect();
  if (r.empty()) return;
  detail::fill_rect(r, 0);
  detail::text_clear_covered(r);
  forget_pixel_texts(framebuffer().active_page);
  detail::changed();
}

void clear_viewport() {
  const detail::State& s = state();
  if (!s.active) return;
  const detail::Rect r{s.vp.x1, s.vp.y1, s.vp.x2, s.vp.y2};
  detail::fill_rect(r, 0);
  detail::text_clear_covered(r);
  detail::changed();
}

}  // namespace pc::gfx
