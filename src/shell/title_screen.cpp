/*
 * Paints the opening screen from the language texts, the mouse state and the date, then holds it
 * for a fixed delay. Those globals must be set beforehand, as nothing here loads them.
 */
#include "shell/title_screen.h"

#include <string_view>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/text_cat.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace {

// What the program is and on which terms it may be used: four lines of the language.
constexpr int kFirstNoticeText = 126, kNoticeLines = 4, kFirstNoticeRow = 18;

// The chosen attribute stays in text_attr afterwards, so later writes inherit it.
void text_at(int col, int row, uint8_t colour, uint8_t mono, std::string_view text) {
  text_attr = mono_display ? mono : colour;
  pc::gotoxy(col, row);
  pc::write(text);
}

}  // namespace

void title_screen_show() {
  pc::window(1, 1, 80, 25);
  pc::clrscr();
  text_at(27, 8, 15, 15, "======= K O V A L =======");
  text_at(19, 11, 15, 15, lang_b[26].view());
  text_at(49, 12, 9, 15, lang_b[23].view());
  text_at(39, 14, 12, 7, lang_b[24].view());
  if (ms_present) text_at(39, 15, 12, 7, cat(lang_b[170].view(), ms_version_text().view()));
  else text_at(39, 15, 12, 7, "no mouse");
  // Texts 126 to 129 land on rows 18 to 21.
  for (int i = 0; i < kNoticeLines; ++i)
    text_at(1, kFirstNoticeRow + i, 12, 7, lang_b[kFirstNoticeText + i].view());
  text_at(1, 25, 9, 7, date_text.view());
  pc::delay(kTitleDelayMs);
}
