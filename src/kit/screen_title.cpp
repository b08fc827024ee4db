/*
 * Clears in the normal colour, so that only the title is bright.
 */
#include "kit/screen_title.h"

#include "platform/console.h"
#include "tui/screen_boxes.h"

void screen_title_write(int col, int row, std::string_view title) {
  color_normal();
  pc::clrscr();
  pc::gotoxy(col, row);
  color_bright();
  pc::write(title);
  color_normal();
}
