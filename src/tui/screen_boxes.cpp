#include "tui/screen_boxes.h"

#include <algorithm>

#include "tui/screen_cells.h"

namespace {

constexpr uint8_t kMonoBoxAttr = 112;  // black on light grey
constexpr uint8_t kGreyBoxAttr = 127;  // white on light grey
constexpr uint8_t kMonoFrameAttr = 7;

struct FrameChars {
  uint8_t top_left, top_right, bottom_left, bottom_right, vertical, horizontal;
};
constexpr FrameChars kDoubleFrame{201, 187, 200, 188, 186, 205};
constexpr FrameChars kSingleFrame{218, 191, 192, 217, 179, 196};

// The message box: columns 16..64, rows 13..21, its text on the top frame line.
constexpr int kMessageCol = 16, kMessageRow = 13, kMessageWidth = 48, kMessageHeight = 8;
constexpr size_t kMessageTextMax = 40;
constexpr int kMessageCentre = 40;

// Blanks over columns c1..c2 and rows r1..r2 with a frame on their edges.
void framed_fill(int c1, int r1, int c2, int r2, uint8_t attr, const FrameChars& f) {
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      uint8_t ch = ' ';
      bool top = r == r1, bottom = r == r2, left = c == c1, right = c == c2;
      if ((top || bottom) && (left || right)) {
        ch = top ? (left ? f.top_left : f.top_right) : (left ? f.bottom_left : f.bottom_right);
      } else if (top || bottom) {
        ch = f.horizontal;
      } else if (left || right) {
        ch = f.vertical;
      }
      screen_cell_write(c, r, pc::Cell{ch, attr});
    }
  }
}

void release(SavedArea& block) { SavedArea().swap(block); }

}  // namespace

void popup_open(int c, int r, int w, int h, uint8_t attr, SavedArea& block, int& size) {
  // The saved area takes in the shadow column and row.
  size = area_size(c, r, c + w + 1, r + h + 1);
  area_save(c, r, c + w + 1, r + h + 1, block);
  if (!mono_display) shadow_draw(c, r, c + w, r + h);
  if (mono_display) attr = kMonoBoxAttr;
  framed_fill(c, r, c + w, r + h, attr, kDoubleFrame);
  text_attr = kMonoBoxAttr;
}

void popup_open_grey(int c, int r, int w, int h, SavedArea& block, int& size) {
  popup_open(c, r, w, h, kGreyBoxAttr, block, size);
}

void popup_close(int c, int r, SavedArea& block) {
  area_restore(block, c, r);
  release(block);
}

void message_box(const std::string& text, SavedArea& block, int& size) {
  std::string line(1, ' ');
  line.append(text, 0, kMessageTextMax);
  line += ' ';
  line.resize(std::min(line.size(), kMessageTextMax));
  pc::window(1, 1, pc::kScreenColumns, pc::kScreenRows);
  popup_open_grey(kMessageCol, kMessageRow, kMessageWidth, kMessageHeight, block, size);
  text_attr = mono_display ? kMonoBoxAttr : kGreyBoxAttr;
  pc::gotoxy(kMessageCentre - static_cast<int>(line.size() / 2), kMessageRow);
  pc::write(line);
  text_attr = kMonoBoxAttr;
}

void message_box_close(SavedArea& block) {
  area_restore(block, kMessageCol, kMessageRow);
  release(block);
  color_normal();
}

void frame_mono(int c, int r, int w, int h) {
  pc::window(c, r, c + w, r + h);
  // A colour display tells the list apart by its colours; a monochrome one needs lines.
  if (mono_display) framed_fill(c, r, c + w, r + h, kMonoFrameAttr, kSingleFrame);
  pc::window(c + 1, r + 1, c + w - 1, r + h - 1);
}
