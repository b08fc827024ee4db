/*
 * Moves a highlight bar over text already on the screen and reads that text back from the cells,
 * so the screen itself supplies the chosen entry. The rest reads single words, centres text and
 * shows the working directory.
 */
#include <algorithm>
#include <string>

#include "platform/ascii.h"
#include "platform/dos.h"
#include "tui/screen_boxes.h"
#include "tui/screen_cells.h"
#include "tui/system_dir.h"

namespace {

constexpr uint8_t kBarSelected = 31, kBarPlain = 48, kBarRead = 47;  // colour display
constexpr uint8_t kMonoBar = 7, kMonoBarRead = 112;
constexpr size_t kCentredTextMax = 20;
constexpr int kScreenCentre = 40;
constexpr size_t kDirFieldPadded = 40, kDirFieldShown = 38;

void paint(int n, int c, int r, uint8_t attr) {
  for (int i = 0; i < n; ++i, screen_cell_step(c, r)) screen_attr_write(c, r, attr);
}

}  // namespace

void bar_paint(int n, int c, int r, bool selected) {
  paint(n, c, r, mono_display ? kMonoBar : selected ? kBarSelected : kBarPlain);
}

// Collects the characters first, then recolours the same n cells; the text keeps its padding
// blanks.
std::string bar_read(int n, int c, int r) {
  std::string text;
  int col = c, row = r;
  for (int i = 0; i < n; ++i, screen_cell_step(col, row))
    text += static_cast<char>(screen_cell_read(col, row).ch);
  paint(n, c, r, mono_display ? kMonoBarRead : kBarRead);
  return text;
}

// The old row must be repainted before row is overwritten, or its highlight would stay.
void bar_move(int& row, int new_row, int c1, int c2, std::string& text) {
  const int n = c2 - c1 + 1;
  bar_paint(n, c1, row, false);
  row = new_row;
  text = bar_read(n, c1, row);
}

std::string word_read(int c, int r) {
  std::string word;
  // Without a blank, the word runs on into the next row, at the latest to the screen's end.
  for (; r <= pc::kScreenRows; screen_cell_step(c, r)) {
    char ch = static_cast<char>(screen_cell_read(c, r).ch);
    if (ch == ' ') break;
    word += pc::ascii_upper(ch);
  }
  return word;
}

int centre_column(const std::string& text) {
  // 11 characters start at column 35; anything over 20 starts at 30.
  return kScreenCentre - static_cast<int>(std::min(text.size(), kCentredTextMax) / 2);
}

std::string current_dir_get() {
  std::string dir = pc::dos_current_dir();
  dir.resize(std::min(dir.size(), static_cast<size_t>(kDirTextCapacity)));
  return dir;
}

void current_dir_write() {
  system_dir = current_dir_get();
  std::string shown(1, ' ');
  shown += system_dir.view();
  shown.resize(kDirFieldPadded, ' ');
  // Always 38 columns, so a shorter path wipes out a longer one.
  shown.resize(kDirFieldShown);
  pc::write(shown);
}
