/*
 * Gives the shared screen runner one static descriptor with the frequency screen's texts,
 * positions and callbacks. The start callback resets the visit. The run callback settles the
 * frequency range before it branches to the chosen entry, since the table takes its range from the
 * shared visit state.
 */
#include "freqresp/freq_screen.h"

#include "freqresp/freq_entries.h"
#include "freqresp/freq_visit.h"
#include "kit/analysis_screen.h"
#include "lang/language.h"
#include "platform/console.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/main_state.h"
#include "tui/navigation.h"

bool exact_curves_hidden = false;

namespace {

constexpr uint8_t kFreqEntry = 4;
constexpr int kFreqMenu = 4, kFreqEntries = 7;

void visit_start() {
  label_f8 = lang_a[41].view();
  freq_visit_start();
}

void menu_background() {
  pc::gotoxy(1, 3);
  pc::writeln(lang_b[70].view());
}

void entry_run(int entry) {
  // An entry carried out again after a quick edit keeps the range typed before.
  freq_roots_analyse(redraw_after_edit);
  // The help section holds the entry's number while the entry runs and goes back to 0 after the
  // switch, whichever case ran, so an entry needs no reset of its own.
  help_section = static_cast<uint8_t>(entry);
  edit_allowed = true;
  switch (entry) {
    case 1: freq_table_entry(); break;
    case 2: freq_single_entry(); break;
    case 3: freq_crossover_entry(); break;
    case 4: freq_phase_margin_entry(); break;
    case 5: freq_gain_margin_entry(); break;
    case 6: freq_plots_entry(); break;
    case 7: freq_options_entry(); break;
    default: break;
  }
  help_section = 0;
}

const AnalysisScreen& freq_screen_descriptor() {
  static const AnalysisScreen screen{
      .main_entry = kFreqEntry,
      .menu_number = kFreqMenu,
      .menu_texts = kFreqEntries,
      .help_topic = "FREQUHLP",
      .menu_col = 19,
      .menu_row = 5,
      .entry_count = [] { return kFreqEntries; },
      .menu_background = menu_background,
      .start = visit_start,
      .entry_run = entry_run,
  };
  return screen;
}

}  // namespace

void freq_screen() { analysis_screen_run(freq_screen_descriptor()); }
