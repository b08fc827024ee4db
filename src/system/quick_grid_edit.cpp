// Editing a quick-editor grid: the blinking cell, keys and clicks, typed values.
#include <algorithm>
#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/keyboard.h"
#include "platform/timer.h"
#include "system/quick_edit_parts.h"
#include "system/system_record.h"
#include "tui/key_input.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/number_text.h"
#include "tui/screen_boxes.h"

namespace {

// The block that marks the current cell blinks between these two characters.
constexpr char kBlockOn = '\xDB', kBlockOff = '\xFF';
constexpr int kBlinkMs = 100;
constexpr char kFrameSide = '\xB3';
// Columns a value cell is blanked over before typing (one more than it shows).
constexpr int kValueBlankWidth = 8;

struct CellPlace {
  int column, width;
};

class GridEditor {
 public:
  GridEditor(const QuickWindow& w, QuickGrid& grid) : w_(w), grid_(grid) {}

  GridEnd run(bool& adopted);

 private:
  bool is_name(GridCell c) const { return c.row == grid_.shape().name_row; }
  CellPlace place(GridCell c) const {
    if (is_name(c)) return {kNameColumn, kNameWidth};
    return {grid_.cell_column(c), grid_.cell_width()};
  }
  void name_draw() const;
  void block(GridCell c, char ch) const;
  void block_erase(GridCell c) const;
  void blink(GridCell c) const;
  void click_tables_set() const;
  bool cell_at(int screen_col, int screen_row, GridCell& c) const;
  // What a key or click did; false while the edit goes on.
  bool key_taken(GridCell& cur, GridEnd& end, bool& adopted);
  bool click_taken(GridCell& cur, GridEnd& end);
  void typed(GridCell c, bool& adopted);

  const QuickWindow& w_;
  QuickGrid& grid_;
};

void GridEditor::name_draw() const {
  const std::string_view label = lang_a[109].view();
  const int label_col = std::max(2, kNameColumn - static_cast<int>(label.size()));
  qw_box_colour();
  qw_write(w_, label_col, grid_.shape().name_row, label.substr(0, kNameColumn - label_col));
  qw_blank(w_, kNameColumn, grid_.shape().name_row, kNameWidth);
  const FixedText<20>& name = work_system.name;
  qw_write(w_, kNameColumn, grid_.shape().name_row,
           name.empty() ? lang_a[111].view().substr(0, kNameWidth) : name.view());
}

void GridEditor::block(GridCell c, char ch) const {
  qw_write(w_, place(c).column - 1, c.row, std::string(1, ch));
}

// The block stands left of the cell; in column 1 that is the frame's side.
void GridEditor::block_erase(GridCell c) const {
  const bool on_frame = place(c).column - 1 == 1 && c.row >= 3 && c.row <= w_.rows - 2;
  block(c, on_frame ? kFrameSide : ' ');
}

// Whether a key or a click came within ms milliseconds; it returns at the first one, so
// that a click is taken before anything that follows it.
bool input_within(int ms) {
  const uint64_t until = pc::now_ms() + static_cast<uint64_t>(ms);
  for (;;) {
    if (pc::keypressed() || ms_event) return true;
    const uint64_t now = pc::now_ms();
    if (now >= until) return false;
    pc::pump_wait(static_cast<int64_t>(until - now));
  }
}

void GridEditor::blink(GridCell c) const {
  qw_box_colour();
  ms_show();
  for (bool on = true;; on = !on) {
    block(c, on ? kBlockOn : kBlockOff);
    if (input_within(kBlinkMs)) break;
  }
  ms_hide();
}

void GridEditor::click_tables_set() const {
  const GridShape& s = grid_.shape();
  grid_row_count = std::min(s.value_rows, 10);
  for (int i = 0; i < grid_row_count; ++i) grid_rows[i] = w_.row + s.first_row + i - 1;
  grid_column_count = s.columns();
  for (int j = 0; j < grid_column_count; ++j)
    grid_columns[j] = w_.col + grid_.cell_column({j + 1, s.first_row}) - 1;
  grid_cell_width = grid_.cell_width() - 1;  // the column range is inclusive
  grid_extra[0] = {true, w_.col + kNameColumn - 1, w_.row + s.name_row - 1, kNameWidth - 1};
  grid_extra[1] = {s.has_gain_row, w_.col + grid_.cell_column({1, s.gain_row()}) - 1,
                   w_.row + s.gain_row() - 1, grid_.cell_width() - 1};
  grid_enabled = true;
}

bool GridEditor::cell_at(int screen_col, int screen_row, GridCell& c) const {
  const GridShape& s = grid_.shape();
  const int row = screen_row - w_.row + 1;
  if (row == s.name_row || (s.has_gain_row && row == s.gain_row())) {
    c = {1, row};
    return true;
  }
  for (int j = 1; j <= s.columns(); ++j) {
    if (w_.col + grid_.cell_column({j, row}) - 1 == screen_col) {
      c = grid_settle(s, {j, row}, GridKey::None);
      return true;
    }
  }
  return false;
}

bool GridEditor::click_taken(GridCell& cur, GridEnd& end) {
  bool done = false;
  ZoneKey key;
  int col = 0, row = 0;
  bool hit = false;
  if (ms_right) {
    end = GridEnd::Rejected;
    done = true;
  } else if (click_zone_hit(key)) {
    if (key.ascii == kKeyEsc || (key.ascii == 0 && key.scan == pc::scan::F6)) {
      end = key.ascii == kKeyEsc ? GridEnd::Rejected : GridEnd::Accepted;
      done = true;
    }
  } else {
    grid_click(col, row, hit);
    GridCell c;
    if (hit && cell_at(col, row, c)) cur = c;
  }
  ms_event = false;
  return done;
}

void GridEditor::typed(GridCell c, bool& adopted) {
  if (is_name(c)) {
    // Enter alone is no name: the key wait gives it as a zero.
    if (last_char != kKeyEnter) work_system.name = typed_text.view();
    return;
  }
  long double value = 0;
  if (!decimal_text_value(typed_text.view(), value)) return;  // the old value is shown again
  grid_.store(c, static_cast<double>(value));
  adopted = true;
}

bool GridEditor::key_taken(GridCell& cur, GridEnd& end, bool& adopted) {
  const CellPlace p = place(cur);
  qw_box_colour();
  qw_blank(w_, p.column, cur.row, is_name(cur) ? kNameWidth : kValueBlankWidth);
  qw_goto(w_, p.column, cur.row);
  quick_key_wait(false, p.width);
  block_erase(cur);
  bool done = false;
  GridCell clicked;
  // A click on a cell that came with the key ends the key wait too.
  if (grid_hit && cell_at(grid_hit_column, grid_hit_row, clicked)) cur = clicked;
  switch (last_key) {
    case pc::scan::Up: cur = grid_step(grid_.shape(), cur, GridKey::Up); break;
    case pc::scan::Down: cur = grid_step(grid_.shape(), cur, GridKey::Down); break;
    case pc::scan::Left: cur = grid_step(grid_.shape(), cur, GridKey::Left); break;
    case pc::scan::Right: cur = grid_step(grid_.shape(), cur, GridKey::Right); break;
    case pc::scan::F6:
      end = GridEnd::Accepted;
      done = true;
      break;
    case 0:
      if (last_char == kKeyEsc) {
        end = GridEnd::Rejected;
        done = true;
      } else if (!typed_text.empty()) {
        typed(cur, adopted);
      }
      break;
    default: break;
  }
  qw_box_colour();
  grid_.draw_values(w_);
  name_draw();
  return done;
}

GridEnd GridEditor::run(bool& adopted) {
  const GridShape& s = grid_.shape();
  grid_.draw_labels(w_);
  grid_.draw_values(w_);
  name_draw();
  click_tables_set();
  GridCell cur = s.value_rows > 0 ? grid_settle(s, {1, s.first_row}, GridKey::None)
                                  : GridCell{1, s.name_row};
  GridEnd end = GridEnd::Rejected;
  for (;;) {
    blink(cur);
    bool done = false;
    if (ms_event) {  // a click counts before a key that came with it, as in the key wait
      block_erase(cur);
      done = click_taken(cur, end);
      if (!done) name_draw();  // the block may have stood on the name's label
    } else {
      done = key_taken(cur, end, adopted);
    }
    // F6 on a grid that cannot become a system goes back to the same cell.
    if (done && (end == GridEnd::Rejected || grid_.acceptable())) break;
  }
  grid_enabled = false;
  // What ended the edit, for the caller that tests the last key.
  last_key = end == GridEnd::Accepted ? pc::scan::F6 : 0;
  last_char = end == GridEnd::Accepted ? kNoChar : kKeyEsc;
  if (end == GridEnd::Accepted) {
    if (work_system.name == lang_a[111].view()) work_system.name.clear();
    grid_.accept();
  }
  return end;
}

}  // namespace

GridEnd grid_edit(const QuickWindow& w, QuickGrid& grid, bool& adopted) {
  return GridEditor(w, grid).run(adopted);
}
