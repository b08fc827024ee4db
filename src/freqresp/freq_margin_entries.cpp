// Entries 3 to 5 of the frequency screen: the crossover after a gain change and the
// gain change for a wanted phase or gain margin.
#include <string>

#include "freqresp/freq_entries.h"
#include "freqresp/freq_margins.h"
#include "freqresp/freq_visit.h"
#include "kit/range_prompt.h"
#include "lang/language.h"
#include "platform/console.h"
#include "platform/pascal_format.h"
#include "system/system_record.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kPromptRow = 20, kResultRow = 4, kMessageRow = 8;
constexpr int kFieldWidth = 5, kFieldDecimals = 1;

// The header, the key line and the prompt; false when the prompt was cancelled.
bool value_ask(int title, int prompt, double& value) {
  freq_header_write(lang_b[title].view());
  key_line_esc_help();
  RangePrompt p;
  p.col = 1;
  p.row = kPromptRow;
  p.prompt = lang_b[prompt].view();
  p.width = kFieldWidth;
  p.decimals = kFieldDecimals;
  // The callers take the typed number as a gain in dB or a phase margin in degrees, and either may
  // be zero or negative.
  p.positive_only = false;
  return range_read(p, value);
}

// The row comes ready from the search, so the text shown belongs to the same frequency as the
// figures on the message row.
void result_row_write(const FreqRow& row) {
  pc::gotoxy(1, kResultRow);
  pc::write(freq_row_text(row));
}

void message_at_row_8(const std::string& text) {
  pc::gotoxy(1, kMessageRow);
  color_bright();
  pc::write(text);
  color_normal();
}

// The phase printed is the target the search reports back, not the number the user typed.
void phase_not_found(double target_phase_deg) {
  message_at_row_8(lang_b[81].str() + pc::format_fixed(target_phase_deg, 6, 1) +
                   lang_a[40].str());
}

// Entries 4 and 5 share the search; they differ in what they ask and what they show.
void phase_target_entry(bool wanted_phase_margin) {
  // Checked before the prompt, so nobody types a value for a system that cannot be evaluated; the
  // search's own status is still tested afterwards.
  if (freq_system_degenerate(work_system)) {
    freq_degenerate_report();
    return;
  }
  double value = 0;
  if (!value_ask(wanted_phase_margin ? 78 : 79, wanted_phase_margin ? 80 : 76, value)) return;
  // Only one of the two inputs carries the typed value; the other goes into the search as 0.
  const double pm = wanted_phase_margin ? value : 0;
  const double gain_db = wanted_phase_margin ? 0 : value;
  const PhaseTargetResult r =
      gain_for_phase(work_system, pm, gain_db, freq_visit.settings.omega_hi);
  if (r.status == MarginStatus::degenerate) {
    freq_degenerate_report();
    return;
  }
  if (r.status == MarginStatus::not_found) {
    phase_not_found(r.target_phase_deg);
  } else {
    result_row_write(r.row);
    // The gain change that brings the found point to 0 dB is its level with the sign turned: a row
    // at -12.04 dB gives 12.04 dB.
    std::string text = lang_b[wanted_phase_margin ? 83 : 82].str() +
                       pc::format_fixed(-r.row.db, 6, 2) + " dB";
    // The same change as a plain factor: a modulus of 0.25 gives 4.00.
    if (wanted_phase_margin) text += " (" + pc::format_fixed(1 / r.row.mag, 7, 2) + ")";
    message_at_row_8(text);
  }
  freq_result_wait();
}

}  // namespace

void freq_crossover_entry() {
  if (freq_system_degenerate(work_system)) {
    freq_degenerate_report();
    return;
  }
  double gain_db = 0;
  if (!value_ask(75, 76, gain_db)) return;
  const CrossoverResult r = crossover_after_gain(work_system, gain_db, freq_visit.settings.omega_hi);
  if (r.status == MarginStatus::degenerate) {
    freq_degenerate_report();
    return;
  }
  // Without a crossover there is no row to show, so only the message appears.
  if (r.status == MarginStatus::not_found) {
    message_at_row_8(lang_b[77].str());
  } else {
    result_row_write(r.row);
    message_at_row_8(lang_a[39].str() + pc::format_fixed(r.phase_margin, 5, 1));
  }
  // Found or not, the result waits here; cancelled and degenerate cases have already returned.
  freq_result_wait();
}

void freq_phase_margin_entry() { phase_target_entry(true); }
void freq_gain_margin_entry() { phase_target_entry(false); }
