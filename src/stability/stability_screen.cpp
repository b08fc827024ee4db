#include "stability/stability_screen.h"
#include "stability/stability_slots.h"

#include <string>

#include "kit/analysis_screen.h"
#include "kit/option_switches.h"
#include "kit/range_prompt.h"
#include "kit/result_wait.h"
#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "stability/gain_range.h"
#include "stability/jury.h"
#include "stability/routh.h"
#include "stability/stability_pages.h"
#include "stability/stability_text.h"
#include "system/quick_edit.h"
#include "system/system_record.h"
#include "tui/help_pager.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/screen_boxes.h"

bool stability_negative_gains = false;
bool stability_exact = false;
bool stability_show_roots = false;

namespace {

constexpr uint8_t kStabilityEntry = 6;  // in the main menu
constexpr int kStabilityMenu = 11, kEntries = 4;
// For a discrete system entry 1 shows the text of menu entry 5 (the Jury table).
constexpr int kDiscreteTableText = 5;
constexpr int kOptionGroup = 7;
constexpr int kOptionCol = 48, kOptionRow = 11;
constexpr int kGainPromptRow = 20;
// The quick editor's corner over the pages: clear of the title and the polynomial.
constexpr uint8_t kQuickEditCol = 18, kQuickEditRow = 3;

double closed_loop_gain = 1;  // the last gain typed, the default of the next prompt

void place_editor() {
  quick_edit_col = kQuickEditCol;
  quick_edit_row = kQuickEditRow;
}

// work_system is the current system copied on entry; after an edit it is that again.
void system_changed() { system_copy(current_system, work_system); }

void menu_adjust() {
  if (work_system.discrete) current_menu[1] = current_menu[kDiscreteTableText];
}

// The page of one polynomial: the Routh array, or for z the Jury table, which PgDn
// follows with the array of its bilinear transform when the table cannot count.
void polynomial_pages(const std::string& title, const CoeffList& p, int degree) {
  if (!work_system.discrete) {
    routh_page(title, p, degree, 's', routh_array(p, static_cast<uint8_t>(degree)));
    result_wait({place_editor, system_changed});
    return;
  }
  const JuryTable t = jury_table(p, static_cast<uint8_t>(degree));
  jury_page(title, p, degree, t);
  CommandKeys keys;
  keys.keys[0] = pc::scan::F1;
  keys.keys[1] = t.singular ? pc::scan::PgDn : 0;
  edit_allowed = true;
  place_editor();
  bool transformed = false;
  for (;;) {
    if (result_key_wait(keys, system_changed)) return;
    if (last_key == pc::scan::F1) {
      help_show();
      continue;
    }
    if (last_key != pc::scan::PgDn) return;
    transformed = !transformed;
    if (transformed)
      routh_page("Q(w) = (1-w)^" + std::to_string(degree) + " P((1+w)/(1-w))", t.bilinear,
                 t.bilinear_degree, 'w', t.bilinear_routh);
    else
      jury_page(title, p, degree, t);
  }
}

void system_array() {
  polynomial_pages(std::string(lang_b[work_system.discrete ? stability_slot::kJuryTitle : stability_slot::kRouthTitle].view()),
                   work_system.den, work_system.pole_count);
}

void closed_loop_array() {
  if (!range_read({.col = 1, .row = kGainPromptRow, .prompt = lang_b[stability_slot::kGainPrompt].view(), .width = 10,
                   .decimals = 4, .positive_only = false},
                  closed_loop_gain))
    return;
  CoeffList c{};
  uint8_t degree = 0;
  closed_loop_polynomial(work_system.den, work_system.pole_count, work_system.num,
                         work_system.zero_count, closed_loop_gain, c, degree);
  polynomial_pages(std::string(lang_b[stability_slot::kClosedLoopTitle].view()) + " " + stability_number(closed_loop_gain), c,
                   degree);
}

void gain_range_show() {
  const SystemRecord& s = work_system;
  const GainRange r = gain_range(s.den, s.pole_count, s.num, s.zero_count, s.discrete,
                                 s.sample_time, stability_negative_gains);
  gain_range_page(s.den, s.pole_count, s.num, s.zero_count, s.discrete, r);
  result_wait({place_editor, system_changed});
}

void options_run() {
  option_switches_run(kOptionGroup, kOptionCol, kOptionRow,
                      {&stability_negative_gains, &stability_exact, &stability_show_roots});
}

void visit_start() { system_copy(current_system, work_system); }

// Under the menu, the polynomial the entries test.
void menu_background() {
  const char variable = work_system.discrete ? 'z' : 's';
  pc::gotoxy(1, kGainPromptRow + 2);
  pc::write(std::string("den = ") +
            polynomial_text(work_system.den, work_system.pole_count, variable, stability_exact));
  pc::gotoxy(1, kGainPromptRow + 3);
  pc::write(std::string("num = ") +
            polynomial_text(work_system.num, work_system.zero_count, variable, stability_exact));
}

void entry_run(int entry) {
  // F1 on an entry's page opens the help at that entry's section.
  help_section = static_cast<uint8_t>(entry);
  switch (entry) {
    case 1:
      system_array();
      break;
    case 2:
      closed_loop_array();
      break;
    case 3:
      gain_range_show();
      break;
    case 4:
      options_run();
      break;
    default:
      break;
  }
  help_section = 0;
}

const AnalysisScreen& stability_descriptor() {
  static const AnalysisScreen screen{
      .main_entry = kStabilityEntry,
      .menu_number = kStabilityMenu,
      .menu_texts = kDiscreteTableText,
      .help_topic = "STABHLP",
      .menu_col = 19,
      .menu_row = 5,
      .entry_count = [] { return kEntries; },
      .menu_adjust = menu_adjust,
      .menu_background = menu_background,
      .start = visit_start,
      .rerun_allowed = nullptr,
      .entry_run = entry_run,
  };
  return screen;
}

}  // namespace

void stability_screen_init() {
  stability_negative_gains = stability_exact = stability_show_roots = false;
  closed_loop_gain = 1;
}

void stability_screen() { analysis_screen_run(stability_descriptor()); }
