#include "system/root_failure.h"

#include <string>

#include "lang/language.h"
#include "numeric/roots.h"
#include "platform/console.h"
#include "tui/menus.h"

namespace {

// The box: a single line over columns 2..78 and rows 10..14, the text inside it.
constexpr int kLeft = 2, kRight = 78, kTop = 10, kBottom = 14;
constexpr int kTextWidth = kRight - kLeft - 1;

}  // namespace

void root_failure_box() {
  pc::window(1, 1, 80, 25);
  pc::highvideo();
  const std::string line(kTextWidth, '\xC4');
  pc::gotoxy(kLeft, kTop);
  pc::write('\xDA' + line + '\xBF');
  for (int row = kTop + 1; row < kBottom; ++row) {
    pc::gotoxy(kLeft, row);
    pc::write('\xB3');
    pc::gotoxy(kRight, row);
    pc::write('\xB3');
  }
  pc::gotoxy(kLeft, kBottom);
  pc::write('\xC0' + line + '\xD9');

  pc::lowvideo();
  pc::window(kLeft + 1, kTop + 1, kRight - 1, kBottom - 1);
  pc::clrscr();
  pc::write(lang_b[8].view().substr(0, kTextWidth));
  pc::gotoxy(1, 2);
  pc::write(lang_b[11].view().substr(0, kTextWidth));
  pc::gotoxy(1, 3);
  // The last cell of the window's last row would scroll the box.
  pc::write(lang_b[10].view().substr(0, kTextWidth - 1));
  const char c = pc::readkey();
  // An extended key is taken whole, so its scan code does not stay behind as a key.
  if (c == 0) pc::readkey();
  last_char = static_cast<uint8_t>(c);
  pc::window(1, 1, 80, 25);
}

void poly_to_pole_zero(RootList& poles, RootList& zeros, uint8_t& pole_count, uint8_t& zero_count,
                       CoeffList& den, CoeffList& num, double& root_locus_gain, double& bode_gain,
                       bool& failed) {
  pc::gotoxy(1, 11);
  pole_zero_convert(poles, zeros, pole_count, zero_count, den, num, root_locus_gain, bode_gain,
                    failed);
  if (failed) root_failure_box();
}
