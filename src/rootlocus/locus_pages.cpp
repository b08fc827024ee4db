// Entries 2 and 3 of the root-locus screen: the landmarks as a table, and the
// closed-loop poles for a typed gain with the offer to take that closed loop.
#include <cmath>
#include <string>

#include "kit/range_prompt.h"
#include "kit/result_wait.h"
#include "kit/screen_title.h"
#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "rootlocus/rootlocus_screen.h"
#include "rootlocus/rootlocus_slots.h"
#include "system/root_failure.h"
#include "system/system_record.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/mouse_zones.h"
#include "tui/number_output.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kGainPromptRow = 20, kQuestionRow = 11;
constexpr int kValueColumn = 4;
// Lives at namespace scope, so the last gain survives between visits to the page. The same value
// feeds the prompt, the roots, the title and the adoption.
double typed_gain = 1;

std::string num(double x) { return number_short(x); }

// The sign is written apart from the digits, so the imaginary part goes out as its absolute value:
// {-1, -2} becomes "-1 - j2".
std::string root_text(Complex z) {
  if (z.im == 0) return num(z.re);
  return num(z.re) + (z.im < 0 ? " - j" : " + j") + num(std::fabs(z.im));
}

void heading(int row, int slot) {
  pc::gotoxy(1, row);
  color_bright();
  pc::write(lang_b[slot].view());
  color_normal();
}

// From column 4, 76 characters end in column 79, so a long text is cut before it can wrap onto the
// next row.
void line(int row, const std::string& text) {
  pc::gotoxy(kValueColumn, row);
  pc::write(std::string_view(text).substr(0, 76));
}

// A point and its mirror image in the real axis: "re ± j im".
std::string pair_text(Complex z) {
  if (z.im == 0) return num(z.re);
  return num(z.re) + " \xF1 j" + num(std::fabs(z.im));
}

// An infinite end is left out of the text: 0 to 6 gives "0 < K < 6", 2 to infinity gives "2 < K",
// and a range open at both ends is just "K".
std::string gain_ranges(const LocusLandmarks& l) {
  std::string out;
  for (int i = 0; i < l.stable_count; ++i) {
    const LocusGainRange& g = l.stable[i];
    if (!out.empty()) out += ",  ";
    out += (std::isinf(g.lo) ? std::string() : num(g.lo) + " < ") + "K" +
           (g.hi_unbounded ? std::string() : " < " + num(g.hi));
  }
  return out;
}

// The callback invalidates the locus data after the system copy, so that landmarks of the earlier
// system are not shown for the new one.
void page_wait() { result_wait({nullptr, [] {
  system_copy(current_system, work_system);
  locus_data_invalidate();
}}); }

}  // namespace

// Each section moves the shared row counter on, so the layout follows the number of entries. The
// landmarks are held by reference into the shared locus data, which the callback in page_wait()
// invalidates; everything must be written before that call.
void locus_landmarks_page() {
  help_section = 2;
  const LocusLandmarks& l = locus_data_ensure().landmarks;
  screen_title_write(1, 1, lang_b[rootlocus_slot::kTableTitle].view());
  int row = 3;
  auto list = [&](int slot, const RootList& roots, int n) {
    heading(row, slot);
    std::string text;
    // Root lists count from 1, unlike the zero-based break, crossing and angle arrays below.
    for (int i = 1; i <= n; ++i) text += (i > 1 ? ",  " : "") + root_text(roots[i]);
    pc::write(" ");
    // The width left depends on the translated heading: with the cursor at column 10, 70
    // characters fit and column 80 stays free.
    pc::write(n ? std::string_view(text).substr(0, 80 - pc::wherex()) : lang_a[rootlocus_slot::kNone].view());
    ++row;
  };
  list(rootlocus_slot::kPoles, l.poles, l.pole_count);
  list(rootlocus_slot::kZeros, l.zeros, l.zero_count);
  ++row;
  heading(row++, rootlocus_slot::kAsymptotes);
  if (l.asymptote_count == 0) {
    line(row++, std::string(lang_a[rootlocus_slot::kNone].view()));
  } else {
    std::string text = "\xE5 = " + num(l.centroid) + ":  ";
    // The count is negative when zeros outnumber poles, hence the absolute value; the array holds
    // four angles. Three poles without zeros give 60, 180 and -60 degrees.
    for (int i = 0; i < std::min<int>(std::abs(l.asymptote_count), 4); ++i)
      text += (i ? ",  " : "") + num(l.asymptote_degrees[i]) + "\xF8";
    line(row++, text);
  }
  heading(row++, rootlocus_slot::kBreaks);
  if (l.break_count == 0) line(row++, std::string(lang_a[rootlocus_slot::kNone].view()));
  // Entries stop at row 22 to leave the bottom of the screen for the stability verdict.
  for (int i = 0; i < l.break_count && row < 22; ++i)
    line(row++, root_text(l.breaks[i].point) + "   K = " + num(l.breaks[i].gain) + "   (" +
                    std::string(lang_a[l.breaks[i].breakaway ? rootlocus_slot::kBreakaway
                                                            : rootlocus_slot::kBreakIn].view()) + ")");
  heading(row++, work_system.discrete ? rootlocus_slot::kCircleCrossings : rootlocus_slot::kAxisCrossings);
  if (l.crossing_count == 0) line(row++, std::string(lang_a[rootlocus_slot::kNone].view()));
  for (int i = 0; i < l.crossing_count && row < 22; ++i)
    line(row++, pair_text(l.crossings[i].point) +
                    "   K = " + num(l.crossings[i].gain) + "   w = " + num(l.crossings[i].omega) + " rad/s");
  if (l.angle_count > 0) {
    heading(row++, rootlocus_slot::kAngles);
    for (int i = 0; i < l.angle_count && row < 22; ++i)
      line(row++, std::string(lang_a[l.angles[i].departure ? rootlocus_slot::kDeparture
                                                           : rootlocus_slot::kArrival].view()) +
                      " " + root_text(l.angles[i].root) + ":  " + num(l.angles[i].degrees) + "\xF8");
  }
  ++row;
  // However far the sections ran, the verdict is held to row 23 at the lowest.
  pc::gotoxy(1, std::min(row, 23));
  color_bright();
  if (l.stable_count == 0) {
    pc::write(lang_b[rootlocus_slot::kNeverStable].view());
  } else {
    pc::write(lang_b[rootlocus_slot::kStableFor].view());
    pc::write(" ");
    pc::write(gain_ranges(l));
  }
  color_normal();
  page_wait();
  help_section = 0;
}

void locus_closed_loop_page() {
  help_section = 3;
  if (!range_read({.col = 1, .row = kGainPromptRow, .prompt = lang_b[rootlocus_slot::kGainPrompt].view(),
                   .width = 10, .decimals = 4, .positive_only = false},
                  typed_gain)) {
    // Every way out of the page has to reset the help section, the early returns included.
    help_section = 0;
    return;
  }
  const SystemRecord& s = work_system;
  RootList roots{};
  bool failed = false;
  const uint8_t n = locus_roots_at(s.den, s.pole_count, s.num, s.zero_count, typed_gain, roots, failed);
  // Roots that were not found would leave the verdict to whatever was found.
  if (failed) {
    root_failure_box();
    help_section = 0;
    return;
  }
  screen_title_write(1, 1, std::string(lang_b[rootlocus_slot::kClosedLoopTitle].view()) + " " + num(typed_gain));
  bool stable = true;
  for (int i = 1; i <= n; ++i) {
    const Complex z = roots[i];
    // For s this is also wn: the root -3 + j4 gives wn = 5 and zeta = 3/5 = 0.6. A root at the
    // origin would divide zero by zero, so its zeta is written as 1.
    const double modulus = std::hypot(z.re, z.im);
    std::string text = root_text(z);
    // Pads short roots to 28 characters to align the second column; the maximum keeps longer ones
    // from being cut.
    text.resize(std::max<size_t>(text.size(), 28), ' ');
    if (s.discrete) {
      text += "|z| = " + num(modulus) + "   angle = " + num(std::atan2(z.im, z.re) * 180 / M_PI) + "\xF8";
      // The comparison is strict: one root with modulus 1 is enough for "not stable".
      stable = stable && modulus < 1;
    } else {
      // s = ωn(−ζ ± j√(1 − ζ²)): ωn = |s|, ζ = −Re s / |s|.
      text += "zeta = " + num(modulus > 0 ? -z.re / modulus : 1) + "   wn = " + num(modulus);
      stable = stable && z.re < 0;
    }
    // Root i goes to row 2 + i, so rows 3 to 8 take six roots above the verdict on row 9.
    line(2 + i, text);
  }
  pc::gotoxy(1, 9);
  color_bright();
  pc::write("=> ");
  pc::write(lang_a[stable ? rootlocus_slot::kStable : rootlocus_slot::kNotStable].view());
  const std::string_view question = lang_b[rootlocus_slot::kAdoptQuestion].view();
  pc::gotoxy(1, kQuestionRow);
  pc::write(question);
  color_normal();
  // The answer letters stand either side of the question's last '/', wherever the
  // language puts them and whatever follows them.
  const size_t slash = question.rfind('/');
  if (slash != std::string_view::npos && slash > 0) {
    // The index counts from 0 and columns from 1, so the letter before the slash is in the column
    // equal to the index: slash at index 20, letters in columns 20 and 22.
    const int yes_col = static_cast<int>(slash), no_col = yes_col + 2;
    click_zone_set(8, yes_col, kQuestionRow, 1, ZoneKey{'Y', pc::key_for_char('Y').scan});
    click_zone_set(9, no_col, kQuestionRow, 1, ZoneKey{'N', pc::key_for_char('N').scan});
  }
  // The flag is shared with other screens, so its earlier value is put back after the question;
  // edit_cancelled is cleared so that an old cancel cannot count as this answer.
  const bool esc_before = esc_cancels;
  esc_cancels = true;
  edit_cancelled = false;
  const bool yes = choice_read_mouse("NoYes");
  esc_cancels = esc_before;
  click_zones_clear();
  // A yes counts only if the question was neither cancelled nor ended by a request to exit.
  if (yes && !edit_cancelled && !exit_requested) {
    if (locus_closed_loop_adopt(typed_gain)) page_wait();
  }
  help_section = 0;
}
