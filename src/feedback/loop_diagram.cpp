/*
 * Composes the whole diagram in memory as rows of characters, writes it out row by row, then
 * overwrites single cells with names, labels and gains. loop_diagram_draw has to run first, since
 * it clears the screen and sets the shared origin that go() adds to later positions. The functions
 * that write names and values set no colour themselves, so they appear in whatever colour the
 * caller left on.
 */
#include "feedback/loop_diagram.h"

#include <array>
#include <string>
#include <string_view>

#include "lang/text_slots.h"
#include "platform/console.h"
#include "tui/key_lines.h"
#include "tui/number_output.h"
#include "tui/screen_boxes.h"

namespace {

// Every place below is the screen cell of the diagram drawn at (3, 1).
constexpr int kHomeCol = 3, kHomeRow = 1, kLastCol = 68, kRows = 11;
// Changed only by loop_diagram_draw, so names and values written afterwards follow the diagram to
// wherever it was last drawn.
int origin_col = kHomeCol, origin_row = kHomeRow;

struct Cell {
  int col, row;
};
constexpr Cell kControllerLabel{15, 3}, kControllerValue{18, 3};
constexpr Cell kPlantZeros{32, 2}, kPlantGainLabel{47, 3}, kPlantGainValue{51, 3};
constexpr Cell kPlantPoles{32, 4};
constexpr Cell kFeedbackLabel{49, 9}, kFeedbackValue{53, 9};
constexpr Cell kBlockZeros{16, 8}, kBlockGainLabel{26, 9}, kBlockGainValue{31, 9};
constexpr Cell kBlockPoles{16, 10};
constexpr int kNameSlots = 4;  // names a block row has room for

// Shifts a home cell by the distance between the origin and (3, 1): with the origin at (5, 2),
// cell (18, 3) lands on (20, 4).
void go(Cell c) { pc::gotoxy(origin_col + c.col - kHomeCol, origin_row + c.row - kHomeRow); }

// One byte per screen cell, which lets Picture cut a row by column number.
constexpr char kHorizontal = '\xC4', kVertical = '\xB3';
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0', kBottomRight = '\xD9';
constexpr char kLineIntoLeft = '\xB4', kLineOutOfRight = '\xC3', kBranch = '\xC2';

// The diagram as rows of characters, indexed by screen column and row.
class Picture {
 public:
  // One column and one row more than the diagram needs, so 1-based screen coordinates index
  // directly; index 0 just stays blank.
  Picture() { rows_.fill(std::string(kLastCol + 1, ' ')); }
  void put(int col, int row, char c) { rows_[row][col] = c; }
  void across(int c1, int c2, int row) {
    for (int c = c1; c <= c2; ++c) put(c, row, kHorizontal);
  }
  void down(int col, int r1, int r2) {
    for (int r = r1; r <= r2; ++r) put(col, r, kVertical);
  }
  void frame(int c1, int r1, int c2, int r2) {
    across(c1 + 1, c2 - 1, r1);
    across(c1 + 1, c2 - 1, r2);
    down(c1, r1 + 1, r2 - 1);
    down(c2, r1 + 1, r2 - 1);
    put(c1, r1, kTopLeft);
    put(c2, r1, kTopRight);
    put(c1, r2, kBottomLeft);
    put(c2, r2, kBottomRight);
  }
  // Both end columns are included. The view points into rows_, so the Picture must outlive it.
  std::string_view part(int row, int c1, int c2) const {
    return std::string_view(rows_[row]).substr(c1, c2 - c1 + 1);
  }

 private:
  std::array<std::string, kRows + 1> rows_;
};

Picture picture() {
  Picture p;
  // Input, summing point and the forward path.
  p.across(3, 7, 3);
  p.put(6, 2, '+');
  p.put(8, 3, 'O');
  p.across(9, 13, 3);
  p.frame(14, 1, 25, 5);  // controller gain
  // Replaces a border cell that frame() has just drawn; put before the frame, it would be
  // overwritten by the plain vertical line.
  p.put(14, 3, kLineIntoLeft);
  p.put(25, 3, kLineOutOfRight);
  p.across(26, 29, 3);
  p.frame(30, 1, 59, 5);  // plant
  p.put(30, 3, kLineIntoLeft);
  p.put(59, 3, kLineOutOfRight);
  p.across(60, 64, 3);
  p.put(65, 3, kBranch);
  p.across(66, 68, 3);
  // The feedback path: down from the branch point, left along row 9, up to the sum.
  p.down(65, 4, 8);
  p.put(65, 9, kBottomRight);
  p.frame(48, 7, 59, 11);  // feedback gain
  p.put(59, 9, kLineOutOfRight);
  p.put(48, 9, kLineIntoLeft);
  p.across(60, 64, 9);
  p.across(44, 47, 9);
  p.frame(14, 7, 43, 11);  // feedback dynamics
  p.put(43, 9, kLineOutOfRight);
  p.put(14, 9, kLineIntoLeft);
  p.across(9, 13, 9);
  p.put(8, 9, kBottomLeft);
  p.down(8, 4, 8);
  // The fed-back signal is subtracted, in keeping with the characteristic polynomial den +
  // Kc·Kfb·num.
  p.put(7, 4, '-');
  return p;
}

// A row that carries a label: the diagram up to it, the label, "=" and the rest of the
// row as one run, so a label of another length moves what follows it.
void labelled_row_write(const Picture& p, Cell label, std::string_view text, int label_width) {
  go(Cell{kHomeCol, label.row});
  pc::write(p.part(label.row, kHomeCol, label.col - 1));
  pc::write(text);
  pc::write('=');
  // Resumes after the nominal label and its "=": for the controller 15 + 2 + 1 = 18, the very
  // column of its value. A three-character label would put "=" on column 18, where the value then
  // covers it, and push the right border from 25 to 26.
  pc::write(p.part(label.row, label.col + label_width + 1, kLastCol));
}

// Called twice per root kind, once for each block. With three poles and P2 moved, the plant row
// keeps a gap (" P1    P3") while the feedback block packs its names to the left (" P2").
void names_write(Cell at, char letter, uint8_t count, const RootsMoved& moved, bool moved_ones) {
  go(at);
  std::string names;
  for (int i = 1; i <= count && i <= kNameSlots; ++i) {
    const std::string name{' ', letter, static_cast<char>('0' + i)};
    if (moved[i] == moved_ones) names += name;
    else if (!moved_ones) names += "   ";
  }
  // Padding to the full 12 characters wipes names left from an earlier selection.
  names.resize(3 * kNameSlots, ' ');
  pc::write(names);
}

void value_at(Cell at, double x, int width, int decimals) {
  go(at);
  real_write(x, width, decimals, true);
}

}  // namespace

void loop_diagram_draw(int column, int row) {
  origin_col = column;
  origin_row = row;
  color_bright();
  pc::clrscr();
  const Picture p = picture();
  for (int r = 1; r <= kRows; ++r) {
    if (r == kControllerLabel.row) {
      labelled_row_write(p, kControllerLabel, text(TextV::controller_gain), 2);
    } else if (r == kFeedbackLabel.row) {
      labelled_row_write(p, kFeedbackLabel, text(TextV::feedback_gain), 3);
    } else {
      go(Cell{kHomeCol, r});
      pc::write(p.part(r, kHomeCol, kLastCol));
    }
  }
  pc::gotoxy(1, 25);
  color_key_label();
  pc::clreol();
  key_line_edit();
  color_bright();
}

void loop_pole_names_draw(uint8_t count, const RootsMoved& moved) {
  names_write(kPlantPoles, 'P', count, moved, false);
  names_write(kBlockPoles, 'P', count, moved, true);
}

void loop_zero_names_draw(uint8_t count, const RootsMoved& moved) {
  names_write(kPlantZeros, 'Z', count, moved, false);
  names_write(kBlockZeros, 'Z', count, moved, true);
}

void loop_labels_draw(bool bode_form) {
  color_bright();
  go(kPlantGainLabel);
  if (bode_form) {
    pc::write("K  =");
  } else {
    pc::write(text(TextV::root_locus_gain));
    pc::write('=');
  }
  // "Kh = " fills columns 26 to 30, so the first value starts at 31, where loop_block_gain_show
  // later overwrites it.
  go(kBlockGainLabel);
  pc::write("Kh = ");
  color_normal();
  pc::write("1.0");
}

// Width 7 from column 51 ends at 57, inside the plant's right border at 59.
void loop_plant_gain_show(double gain, int decimals) { value_at(kPlantGainValue, gain, 7, decimals); }
void loop_controller_gain_show(double gain) { value_at(kControllerValue, gain, 7, 3); }
void loop_feedback_gain_show(double gain) { value_at(kFeedbackValue, gain, 6, 2); }
void loop_block_gain_show(double gain) { value_at(kBlockGainValue, gain, 7, 3); }
