#include "platform/frontend/common/frame_compose.h"

#include <algorithm>
#include <cstdio>

#include "platform/framebuffer.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace pc {
namespace {

constexpr uint32_t kMonoDark = 0x000000, kMonoNormal = 0xAAAAAA, kMonoBright = 0xFFFFFF;

void cell_colours(uint8_t attr, bool mono, uint32_t& fg, uint32_t& bg, bool& underline) {
  underline = false;
  if (mono) {
    MonoLook m = mono_look(attr);
    fg = m.fg;
    bg = m.bg;
    underline = m.underline;
    return;
  }
  static const auto pal = pc_palette();
  fg = pal[attr & 15];
  bg = pal[(attr >> 4) & 15];  // bit 7 is background intensity: no blinking
}

// Calls show(pixel offset, palette index) for every screen pixel under the visible
// graphics pointer. The driver works on the colour bits: the pixel AND the screen mask,
// then XOR the cursor mask, so a set cursor bit flips every bit of the colour number.
template <class Show>
void visit_pointer(const Framebuffer& fb, Show show) {
  const uint8_t* px = fb.visual_pixels();
  if (px == nullptr || !mouse::pointer_visible()) return;
  int mx, my, hx, hy;
  mouse::pointer_position(mx, my);
  mouse::graphics_cursor_hot_spot(hx, hy);
  const uint16_t* masks = mouse::graphics_cursor_masks();
  const uint8_t all_bits = static_cast<uint8_t>(std::clamp(fb.colours, 2, 16) - 1);
  for (int row = 0; row < 16; ++row) {
    const int y = my - hy + row;
    if (y < 0 || y >= fb.height) continue;
    for (int bit = 0; bit < 16; ++bit) {
      const int x = mx - hx + bit;
      if (x < 0 || x >= fb.width) continue;
      const size_t i = static_cast<size_t>(y) * fb.width + x;
      const uint16_t m = static_cast<uint16_t>(0x8000 >> bit);
      uint8_t index = px[i] & all_bits;
      if (!(masks[row] & m)) index = 0;
      if (masks[16 + row] & m) index ^= all_bits;
      show(i, index);
    }
  }
}

}  // namespace

MonoLook mono_look(uint8_t attr) {
  const uint8_t fg = attr & 7, bg = (attr >> 4) & 7;
  const bool bright = attr & 8;
  // The monochrome adapter knows normal, reverse, underline and invisible cells.
  if (fg == 0 && bg == 7) return {kMonoDark, bright ? kMonoBright : kMonoNormal, false};
  if (fg == 0 && bg == 0) return {kMonoDark, kMonoDark, false};
  return {bright ? kMonoBright : kMonoNormal, kMonoDark, fg == 1};
}

bool load_text_font(const std::string& folder, TextFont& font) {
  for (const char* name : {"16X8.FON", "16x8.fon", "16X8.fon"}) {
    std::string path = folder + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) continue;
    size_t n = std::fread(font.rows.data(), 1, font.rows.size(), f);
    std::fclose(f);
    font.loaded = n == font.rows.size();
    return font.loaded;
  }
  return false;
}

bool text_cursor_shown() {
  const CursorState cur = cursor_state();
  return cur.visible() && cur.col >= 1 && cur.col <= kScreenColumns && cur.row >= 1 &&
         cur.row <= kScreenRows;
}

namespace {

// Where the driver's text pointer is (column and row from 0), or -1 when hidden.
void text_pointer_cell(int& col, int& row) {
  col = row = -1;
  if (!mouse::pointer_visible()) return;
  int x, y;
  mouse::pointer_position(x, y);
  col = x / 8;
  row = y / 8;
}

// One cell (column and row from 0) of the visible page into a 720x400 frame, with the
// pointer's inversion and, when cursor_on, the hardware cursor's lines.
void compose_cell(const TextFont& font, int c, int r, bool cursor_on, ComposedFrame& out) {
  const bool mono = bios_video_mode() == 7;
  const Cell cell = visible_page()[r * kScreenColumns + c];
  uint32_t fg, bg;
  bool underline;
  cell_colours(cell.attr, mono, fg, bg, underline);
  int pointer_col, pointer_row;
  text_pointer_cell(pointer_col, pointer_row);
  const uint32_t cursor_fg = fg;
  if (r == pointer_row && c == pointer_col) {
    fg ^= 0xFFFFFF;  // the driver's text pointer inverts the cell
    bg ^= 0xFFFFFF;
  }
  const bool line_char = cell.ch >= 192 && cell.ch <= 223;
  for (int y = 0; y < kTextCellHeight; ++y) {
    uint8_t bits = font.rows[cell.ch * 16 + y];
    if (underline && y == kTextCellHeight - 2) bits = 0xFF;
    uint32_t* px =
        &out.rgb[static_cast<size_t>(r * kTextCellHeight + y) * out.width + c * kTextCellWidth];
    for (int x = 0; x < 8; ++x) px[x] = (bits & (0x80 >> x)) ? fg : bg;
    px[8] = (line_char && (bits & 1)) ? fg : bg;
  }
  const CursorState cur = cursor_state();
  if (!cursor_on || !text_cursor_shown() || cur.col - 1 != c || cur.row - 1 != r) return;
  // Scan lines are given for an 8-line (colour) or 14-line (mono) cell; scale to 16.
  const int lines = mono ? 14 : 8;
  const int y1 = cur.start_line * kTextCellHeight / lines;
  const int y2 = std::min((cur.end_line + 1) * kTextCellHeight / lines - 1, kTextCellHeight - 1);
  for (int y = y1; y <= y2; ++y)
    for (int x = 0; x < 8; ++x)
      out.rgb[static_cast<size_t>(r * kTextCellHeight + y) * out.width + c * kTextCellWidth + x] =
          cursor_fg;
}

}  // namespace

void compose_text(const TextFont& font, bool cursor_on, ComposedFrame& out) {
  out.width = kScreenColumns * kTextCellWidth;
  out.height = kScreenRows * kTextCellHeight;
  out.rgb.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = 0; c < kScreenColumns; ++c) compose_cell(font, c, r, cursor_on, out);
}

bool compose_cursor_cell(const TextFont& font, bool cursor_on, ComposedFrame& out, int& col,
                         int& row) {
  if (!text_cursor_shown() || out.width != kScreenColumns * kTextCellWidth ||
      out.height != kScreenRows * kTextCellHeight)
    return false;
  const CursorState cur = cursor_state();
  col = cur.col - 1;
  row = cur.row - 1;
  compose_cell(font, col, row, cursor_on, out);
  return true;
}

void compose_graphics(ComposedFrame& out, const Framebuffer& fb) {
  out.width = fb.width;
  out.height = fb.height;
  out.rgb.assign(static_cast<size_t>(out.width) * out.height, 0);
  const uint8_t* px = fb.visual_pixels();
  if (px == nullptr) return;
  for (size_t i = 0; i < out.rgb.size(); ++i) out.rgb[i] = fb.palette[px[i] & 15];
  visit_pointer(fb, [&](size_t i, uint8_t index) { out.rgb[i] = fb.palette[index]; });
}

void compose_graphics_indexed(IndexedFrame& out, const Framebuffer& fb) {
  out.width = fb.width;
  out.height = fb.height;
  out.palette = fb.palette;
  const uint8_t* px = fb.visual_pixels();
  if (px == nullptr) {
    out.px.assign(static_cast<size_t>(out.width) * out.height, 0);
    return;
  }
  out.px.assign(px, px + static_cast<size_t>(out.width) * out.height);
  visit_pointer(fb, [&](size_t i, uint8_t index) { out.px[i] = index; });
}

}  // namespace pc
