/*
 * Gives the shared analysis-screen runner a descriptor of callbacks and keeps the computed locus
 * in one global cache. Starting the screen copies current_system into work_system and marks the
 * cache stale. locus_data_ensure then rebuilds it from work_system at the first request, or when
 * the complementary-locus option has changed. Adopting a gain alters work_system in place, so it
 * invalidates the cache too.
 */
#include "rootlocus/rootlocus_screen.h"

#include <algorithm>

#include "kit/analysis_screen.h"
#include "kit/option_switches.h"
#include "kit/system_adopt.h"
#include "rootlocus/rootlocus_slots.h"
#include "system/root_failure.h"
#include "system/system_record.h"
#include "tui/main_state.h"
#include "tui/menus.h"

bool locus_negative = false;
bool locus_damping_grid = false;
LocusData locus_data;

namespace {

constexpr uint8_t kLocusEntry = 3;  // in the main menu
constexpr int kOptionCol = 48, kOptionRow = 11;

void visit_start() {
  system_copy(current_system, work_system);
  locus_data_invalidate();
}

void options_run() {
  option_switches_run(rootlocus_slot::kOptionGroup, kOptionCol, kOptionRow,
                      {&locus_negative, &locus_damping_grid});
}

void entry_run(int entry) {
  switch (entry) {
    case 1:
      locus_plot();
      break;
    case 2:
      locus_landmarks_page();
      break;
    case 3:
      locus_closed_loop_page();
      break;
    case 4:
      options_run();
      break;
    default:
      break;
  }
}

const AnalysisScreen& rootlocus_descriptor() {
  static const AnalysisScreen screen{
      .main_entry = kLocusEntry,
      .menu_number = rootlocus_slot::kMenu,
      .menu_texts = rootlocus_slot::kMenuEntries,
      .help_topic = "LOCUSHLP",
      .menu_col = 19,
      .menu_row = 5,
      .entry_count = [] { return rootlocus_slot::kMenuEntries; },
      .menu_adjust = nullptr,
      .menu_background = nullptr,
      .start = visit_start,
      .rerun_allowed = nullptr,
      .entry_run = entry_run,
  };
  return screen;
}

}  // namespace

void locus_data_invalidate() { locus_data.built = false; }

const LocusData& locus_data_ensure() {
  LocusData& d = locus_data;
  // negative records the option used for the last build. A toggle of locus_negative therefore
  // forces a rebuild, while the damping grid does not.
  if (d.built && d.negative == locus_negative) return d;
  const SystemRecord& s = work_system;
  d.positive = locus_branches(s.den, s.pole_count, s.num, s.zero_count, 1);
  d.complementary = locus_negative ? locus_branches(s.den, s.pole_count, s.num, s.zero_count, -1)
                                   : LocusBranches{};
  d.landmarks = locus_landmarks(s.den, s.pole_count, s.num, s.zero_count, s.poles, s.zeros,
                                s.discrete, s.sample_time, locus_negative);
  d.negative = locus_negative;
  d.built = true;
  return d;
}

bool locus_closed_loop_adopt(double k) {
  SystemRecord& s = work_system;
  const int n = std::max(s.pole_count, s.zero_count);
  // num[i] must be scaled first, because the next line adds the scaled value. With den = s + 1,
  // num = 2 and k = 3, num becomes 6 and den s + 7.
  for (int i = 0; i <= n; ++i) {
    s.num[i] *= k;
    s.den[i] += s.num[i];
  }
  // Leading terms can cancel: den = s + 2, num = s + 1 and k = −1 leave den = 1, so the degree
  // drops from 1 to 0.
  uint8_t degree = static_cast<uint8_t>(n);
  while (degree > 0 && s.den[degree] == 0) --degree;
  s.pole_count = degree;
  bool failed = false;
  poly_to_pole_zero(s.poles, s.zeros, s.pole_count, s.zero_count, s.den, s.num, s.root_locus_gain,
                    s.bode_gain, failed);
  // work_system already holds the closed loop here, so a failure must copy the current system back
  // over it.
  if (failed) {
    system_copy(current_system, work_system);
    return false;
  }
  system_adopt_named();
  locus_data_invalidate();
  return true;
}

void rootlocus_screen_init() {
  locus_negative = locus_damping_grid = false;
  locus_data = LocusData{};
}

void rootlocus_screen() { analysis_screen_run(rootlocus_descriptor()); }
