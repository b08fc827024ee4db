/*
 * Keeps the state shared by the frequency entries and writes the header, footer and messages
 * around their results. A new visit or a changed system copies current_system into work_system and
 * flags the data as needed. freq_roots_analyse has to run before an entry: it acts on that flag,
 * sets the default range unless told to keep the old one, and clears the flag.
 */
#include "freqresp/freq_visit.h"

#include "freqresp/freq_options.h"
#include "kit/result_wait.h"
#include "lang/language.h"
#include "platform/console.h"
#include "platform/pascal_format.h"
#include "system/quick_edit.h"
#include "system/system_record.h"
#include "tui/key_input.h"
#include "tui/main_state.h"
#include "tui/number_output.h"
#include "tui/screen_boxes.h"

FreqVisit freq_visit;

namespace {

constexpr int kTitleCol = 10;
constexpr int kFooterRow = 24, kFirstResultRow = 4;
constexpr int kErrorConstantWidth = 8;
constexpr int kMessageCol = 5, kMessageRow = 12;
// The quick editor over the result screens: clear of the header.
constexpr uint8_t kQuickEditCol = 18, kQuickEditRow = 3;

void footer_write() {
  const SystemRecord& sys = work_system;
  pc::gotoxy(1, kFooterRow);
  color_bright();
  if (sys.discrete) {
    pc::write(lang_a[63].view());
    pc::write(" T = ");
    color_normal();
    pc::write(pc::format_fixed(sys.sample_time, 6, 4));
    color_bright();
    pc::write(" sec ");
  }
  const ErrorConstantName n = error_constant_name(sys.type_number);
  pc::write(lang_b[69].view());
  pc::write(n.name);
  pc::write(" = ");
  color_normal();
  pc::write(real_format(sys.error_constant, kErrorConstantWidth));
  color_bright();
  pc::write(n.unit);
  color_normal();
}

}  // namespace

void freq_visit_start() {
  // A fresh FreqVisit has data_needed set, so the first freq_roots_analyse of the visit does its
  // work.
  freq_visit = FreqVisit{};
  work_system = current_system;
}

void freq_system_changed() {
  work_system = current_system;
  freq_visit.data_needed = true;
  freq_data_invalidate(freq_visit.data);
}

void freq_roots_analyse(bool keep_range) {
  // Without this return, going from one entry to the next would replace a range the user typed
  // with the default.
  if (!freq_visit.data_needed) return;
  FreqVisit& v = freq_visit;
  if (!keep_range) {
    const FreqRange r = freq_default_range(work_system);
    v.settings.omega_lo = r.omega_lo;
    v.settings.omega_hi = r.omega_hi;
  }
  freq_data_invalidate(v.data);
  v.data_needed = false;
}

void freq_header_write(std::string_view title) {
  color_normal();
  pc::clrscr();
  pc::gotoxy(kTitleCol, 1);
  color_bright();
  pc::writeln(title.substr(0, 80));
  color_normal();
  pc::writeln(lang_b[68].view());
  footer_write();
  // footer_write leaves the cursor on row 24, so it is moved back up before any result is written.
  pc::gotoxy(1, kFirstResultRow);
}

void freq_degenerate_report() {
  color_normal();
  pc::clrscr();
  pc::gotoxy(kMessageCol, kMessageRow);
  pc::write(lang_b[169].view());
  for (;;) {
    const char c = pc::readkey();
    // A function or arrow key arrives as 0 followed by a second code. That code is read and
    // dropped here so that it is not taken for Enter.
    if (c == 0) {
      pc::readkey();
      continue;
    }
    if (static_cast<uint8_t>(c) == kKeyEnter) break;
  }
  main_choice = 1;
}

void freq_result_wait() {
  ResultWait wait;
  wait.place_editor = [] {
    quick_edit_col = kQuickEditCol;
    quick_edit_row = kQuickEditRow;
  };
  wait.on_changed = freq_system_changed;
  result_wait(wait);
}
