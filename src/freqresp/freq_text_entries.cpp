// Entries 1 and 2 of the frequency screen: the table over the range and the value at
// one frequency typed by the user.
#include <cmath>

#include "freqresp/freq_entries.h"
#include "freqresp/freq_row.h"
#include "freqresp/freq_table.h"
#include "freqresp/freq_visit.h"
#include "kit/range_prompt.h"
#include "lang/language.h"
#include "platform/console.h"
#include "system/system_record.h"
#include "tui/key_input.h"
#include "tui/main_state.h"
#include "tui/screen_boxes.h"

namespace {

// Rows of a page: with the key line the prompt to go on needs a row of its own.
constexpr int kKeyLinePage = 19;
constexpr int kCaptionFirstPage = 21, kCaptionPage = 24;
constexpr int kFieldCol = 32, kFieldRow = 22, kPromptCol = 10, kResultClearCol = 5;
constexpr int kFieldWidth = 7, kFieldDecimals = 3;
// The message where a row would stand: its frequency and then the text.
constexpr int kPoleMessageSlot = 110;

// One result row at the cursor, or the frequency and why it has no value.
void row_write(const FreqRowResult& r, double omega) {
  if (r.status == FreqRowStatus::at_pole) {
    FreqRow only_omega;
    only_omega.omega = omega;
    pc::write(freq_row_text(only_omega).substr(0, 10));
    pc::write("   ");
    pc::writeln(lang_b[kPoleMessageSlot].view());
    return;
  }
  pc::writeln(freq_row_text(r.row));
}

// After row n of the table: a page turn where the layout wants one.
void page_turn(int n) {
  if (key_line_mode) {
    if (n % kKeyLinePage != 0) return;
    color_key_label();
    pc::write(lang_b[56].view());
    color_normal();
    key_or_click_take();
    freq_header_write(lang_b[71].view());
    return;
  }
  if (n != kCaptionFirstPage && (n - kCaptionFirstPage) % kCaptionPage != 0) return;
  key_or_click_take();
  color_normal();
  pc::clrscr();
}

}  // namespace

void freq_table_entry() {
  if (freq_system_degenerate(work_system)) {
    freq_degenerate_report();
    return;
  }
  freq_header_write(lang_b[71].view());
  const std::vector<double> omegas =
      table_frequencies(freq_visit.settings.omega_lo, freq_visit.settings.omega_hi);
  int n = 0;
  for (double omega : omegas) {
    const FreqRowResult r = freq_row_at(work_system, omega);
    if (r.status == FreqRowStatus::degenerate) {
      freq_degenerate_report();
      return;
    }
    row_write(r, omega);
    ++n;
    if (n < static_cast<int>(omegas.size())) page_turn(n);
  }
  freq_result_wait();
}

void freq_single_entry() {
  if (freq_system_degenerate(work_system)) {
    freq_degenerate_report();
    return;
  }
  freq_header_write(lang_b[72].view());
  double omega = 0;
  for (;;) {
    if (key_line_mode) {
      pc::gotoxy(kPromptCol, kFieldRow);
      pc::write(lang_b[73].view());
    }
    RangePrompt field;
    field.col = kFieldCol;
    field.row = kFieldRow;
    field.width = kFieldWidth;
    field.decimals = kFieldDecimals;
    if (!range_read(field, omega)) break;
    pc::gotoxy(kFieldCol, kFieldRow);
    pc::clreol();
    pc::gotoxy(kResultClearCol, kFieldRow + 1);
    pc::clreol();
    pc::gotoxy(1, kFieldRow + 1);
    const FreqRowResult r = freq_row_at(work_system, omega);
    row_write(r, omega);
    if (exit_requested) break;
  }
}
