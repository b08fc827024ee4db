// The quick editor's window: its frame, the choice of grid and what follows the edit.
#include <algorithm>
#include <string>

#include "lang/language.h"
#include "numeric/roots.h"
#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "system/pz_rebuild.h"
#include "system/quick_edit.h"
#include "system/quick_edit_parts.h"
#include "system/root_failure.h"
#include "system/system_record.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace {

// Window rows beyond the value rows: the empty top row, the frame's top edge, the
// headings, the gain and key-hint rows, two spare rows (the factor grid takes one for
// its omega and zeta labels), the bottom edge, the empty row.
constexpr int kWindowRowsBeyondValues = 9;
// The choices: the choice words line up at this window column.
constexpr int kChoiceColumn = 8, kChoiceZoneWidth = 10;
constexpr int kHintColumn = 3, kF6HintColumn = 31, kF6ZoneWidth = 8;

enum class Choice { None, Roots, Coefficients, Factors };

void frame_draw(const QuickWindow& w) {
  qw_box_colour();
  qw_write(w, 1, 2, lang_b[16].view().substr(0, kQuickWindowWidth));
  const int bottom = w.rows - 1;
  for (int r = 3; r < bottom; ++r) {
    qw_write(w, 1, r, "\xB3");
    qw_write(w, kQuickWindowWidth, r, "\xB3");
  }
  qw_write(w, 1, bottom, "\xC0" + std::string(kQuickWindowWidth - 2, '\xC4') + "\xD9");
}

void inside_clear(const QuickWindow& w) {
  qw_box_colour();
  for (int r = 3; r < w.rows - 1; ++r) qw_blank(w, 2, r, kQuickWindowWidth - 2);
}

char first_letter(std::string_view text) { return text.empty() ? '\0' : pc::ascii_upper(text[0]); }

// One choice line: the lead-in right-aligned before the choice column, the choice word
// in the caption colour (a click zone for its letter), the rest in the label colour.
void choice_line_draw(const QuickWindow& w, int row, int slot, std::string_view lead_in,
                      std::string_view word, std::string_view rest) {
  const int lead_col = std::max(2, kChoiceColumn - static_cast<int>(lead_in.size()));
  qw_box_colour();
  qw_write(w, lead_col, row, lead_in.substr(0, kChoiceColumn - lead_col));
  color_key_caption();
  qw_write(w, kChoiceColumn, row, word);
  color_key_label();
  // The rest of the line up to the frame.
  const int room = kQuickWindowWidth - kChoiceColumn - static_cast<int>(word.size());
  pc::write(rest.substr(0, static_cast<size_t>(std::max(0, room))));
  click_zone_set(slot, w.col + kChoiceColumn - 1, w.row + row - 1, kChoiceZoneWidth,
                 ZoneKey{static_cast<uint8_t>(first_letter(word)), 0});
}

Choice choice_read(const QuickWindow& w, bool factors_offered) {
  qw_box_colour();
  qw_write(w, 10, 4, lang_a[12].view());
  choice_line_draw(w, 6, 2, "", lang_a[13].view(), lang_a[14].view());
  choice_line_draw(w, 7, 3, lang_a[15].view(), lang_a[16].view(), lang_a[17].view());
  if (factors_offered) {
    const std::string lead_in = std::string(lang_a[106].view()) + " ";
    choice_line_draw(w, 8, 4, lead_in, lang_a[18].view(), lang_a[19].view());
  }
  for (;;) {
    ms_show();
    quick_key_wait(true, 0);
    ms_hide();
    const char c = pc::ascii_upper(static_cast<char>(last_char));
    if (c == static_cast<char>(kKeyEsc)) return Choice::None;
    if (c == first_letter(lang_a[13].view())) return Choice::Roots;
    if (c == first_letter(lang_a[16].view())) return Choice::Coefficients;
    if (factors_offered && c == first_letter(lang_a[18].view())) return Choice::Factors;
  }
}

void hints_draw(const QuickWindow& w, int row) {
  color_key_caption();
  qw_write(w, kHintColumn, row, arrows_symbol);
  color_key_label();
  pc::write(lang_a[20].view());
  color_key_caption();
  qw_write(w, kF6HintColumn, row, "F6");
  color_key_label();
  pc::write(lang_a[21].view().substr(0, kQuickWindowWidth - kF6HintColumn - 2));
  click_zone_set(2, w.col + kF6HintColumn - 1, w.row + row - 1, kF6ZoneWidth,
                 ZoneKey{0, pc::scan::F6});
}

std::unique_ptr<QuickGrid> grid_make(Choice choice, bool gain_form_flag, bool root_form_flag) {
  switch (choice) {
    case Choice::Coefficients: return coefficient_grid_make();
    case Choice::Factors: return factor_grid_make();
    default: return root_grid_make(root_form_flag, gain_form_flag);
  }
}

}  // namespace

void quick_editor(bool& failed, bool gain_form_flag, bool root_form_flag, int col, int row,
                  int& right, int& bottom, bool& adopted) {
  const WholeScreen whole;
  // Only the coefficient grid's root finding can fail, and only in this edit.
  failed = false;
  adopted = false;
  // A system with more zeros than poles gets a row for each of its zeros.
  const int value_rows = std::max(work_system.pole_count, work_system.zero_count);
  QuickWindow w;
  quick_window_open(w, col, row, value_rows + kWindowRowsBeyondValues);
  right = w.right();
  bottom = w.bottom();
  frame_draw(w);

  const Choice choice = choice_read(w, !work_system.discrete);
  click_zones_clear();
  quick_key_line_zone();  // the key line still shows Esc
  if (choice != Choice::None) {
    inside_clear(w);
    std::unique_ptr<QuickGrid> grid = grid_make(choice, gain_form_flag, root_form_flag);
    // The key hints follow the grid's last row (its gain row where it has one).
    const GridShape& shape = grid->shape();
    hints_draw(w, shape.has_gain_row ? shape.gain_row() + 1 : shape.first_row + shape.value_rows);
    if (grid_edit(w, *grid, adopted) == GridEnd::Rejected) {
      work_system = current_system;
    } else if (choice == Choice::Coefficients) {
      SystemRecord& s = work_system;
      poly_to_pole_zero(s.poles, s.zeros, s.pole_count, s.zero_count, s.den, s.num,
                        s.root_locus_gain, s.bode_gain, failed);
    } else {
      system_polynomials_rebuild(work_system, choice == Choice::Factors || gain_form_flag);
    }
  }
  work_system.name_column = static_cast<uint8_t>(centre_column(work_system.name.str()));
  quick_window_close(w);
  color_normal();
}
