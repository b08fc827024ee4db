// What the form editors share: the header with the domain question and the name, the
// final confirmation, the counts, gains and sampling time, and the clean-ups.
#include "system/editor_frame.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/text_cat.h"
#include "system/input_menu.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace {

using Real = long double;

// The lists hold five roots; the editors take at most four of each.
constexpr long kCountMax = 4;
// The zero-denominator notice: its text inside the message box (columns 17 to 63).
constexpr int kZeroDenominatorText = 125;
constexpr int kBoxTextColumn = 18, kBoxTextRow = 15;
constexpr std::size_t kBoxTextWidth = 45;
// A coefficient below this is zero when the lowest-order terms give the gain.
constexpr Real kGainCoeffZero = 1e-35L;
constexpr int kNameChars = 20;
constexpr int kNameRow = 2;
constexpr int kDomainColumn = 32;
constexpr int kGainWidth = 8, kGainDecimals = 4;
constexpr int kSampleTimeWidth = 7, kSampleTimeDecimals = 3;
constexpr int kConfirmColumn = 5;
constexpr int kYesSlot = 8, kNoSlot = 9;

// Echoed entry of the name: Backspace corrects, Enter ends, at most 20 characters.
std::string name_line_read() {
  std::string line;
  for (;;) {
    const char c = pc::readkey();
    if (c == 0) {
      if (static_cast<uint8_t>(pc::readkey()) == kScanAltX) {
        exit_requested = true;
        edit_cancelled = true;
        return line;
      }
      continue;
    }
    if (c == 13) return line;
    if (c == kKeyEsc) {
      if (!esc_cancels) continue;
      edit_cancelled = true;
      return line;
    }
    if (c == 8) {
      if (line.empty()) continue;
      line.pop_back();
      pc::write("\b \b");
      continue;
    }
    if (static_cast<uint8_t>(c) < 32 || static_cast<int>(line.size()) >= kNameChars) continue;
    line += c;
    pc::write(c);
  }
}

// The next key of the confirmation, from the keyboard or a click on a key item, as an
// ASCII code (0 with a scan code for an extended key). False for a click on nothing.
bool confirm_key(uint8_t& ascii, uint8_t& scan) {
  key_or_click_wait();
  ascii = scan = 0;
  if (pc::keypressed()) {
    ascii = static_cast<uint8_t>(pc::readkey());
    if (ascii == 0) scan = static_cast<uint8_t>(pc::readkey());
  } else {
    ms_event = false;
    ZoneKey key;
    if (ms_right) {
      ascii = kKeyEsc;
    } else if (click_zone_hit(key)) {
      ascii = key.ascii;
      scan = key.scan;
    } else {
      return false;
    }
  }
  if (ascii == 0 && scan == pc::scan::Esc) ascii = kKeyEsc;
  if (ascii == 0 && scan == pc::scan::Enter) ascii = kKeyEnter;
  return true;
}

}  // namespace

void editor_header(bool ask_domain) {
  SystemRecord& s = work_system;
  color_normal();
  pc::clrscr();
  cursor_on();
  edit_cancelled = false;
  esc_cancels = true;
  s.discrete = false;
  s.sample_time = 0;
  if (ask_domain) {
    pc::gotoxy(1, 1);
    pc::write(lang_b[27].view());
    // The question ends with its yes and no letters: "Y" six and "N" four columns from
    // its end.
    const int x = pc::wherex();
    click_zone_set(kYesSlot, x - 6, 1, 1, ZoneKey{'Y', pc::key_for_char('Y').scan});
    click_zone_set(kNoSlot, x - 4, 1, 4, ZoneKey{'N', pc::key_for_char('N').scan});
    s.discrete = yes_no_read_mouse(true);
    click_zones_clear();
    // Esc here cancels like at every other prompt; the name question would clear it.
    if (edit_cancelled) return;
    pc::gotoxy(1, 1);
    pc::clreol();
    pc::gotoxy(kDomainColumn, 1);
    pc::write(s.discrete ? lang_a[63].view() : lang_a[62].view());
  }
  name_entry(s.name, s.name_column);
  if (edit_cancelled) return;
  help_enabled = true;
  key_line_edit();
}

void name_entry(FixedText<20>& name, uint8_t& name_column) {
  pc::gotoxy(1, kNameRow);
  pc::write(lang_a[109].view());
  const std::string typed = name_line_read();
  if (edit_cancelled) return;
  name = typed;
  name_column = static_cast<uint8_t>(centre_column(name.str()));
  pc::gotoxy(1, kNameRow);
  pc::clreol();
  pc::gotoxy(name_column, kNameRow);
  pc::write(name.view());
}

void confirm_wait() {
  enter_item_draw(kConfirmColumn, lang_a[58].str().c_str());
  cursor_off();
  ms_show();
  for (;;) {
    uint8_t ascii = 0, scan = 0;
    if (!confirm_key(ascii, scan)) continue;
    if (ascii == 13) break;
    if (ascii == kKeyEsc) {
      if (esc_cancels) edit_cancelled = true;
      break;
    }
    if (ascii == 0 && scan == kScanAltX) {
      exit_requested = true;
      break;
    }
    if (ascii == 0 && scan == pc::scan::F1 && help_enabled) {
      ms_hide();
      help_show();
      ms_show();
    }
  }
  ms_hide();
}

void editor_cancel_cleanup() {
  SystemRecord& s = work_system;
  s.pole_count = 0;
  s.zero_count = 0;
  s.poles = RootList{};
  s.zeros = RootList{};
  s.den = CoeffList{};
  s.num = CoeffList{};
}

void editor_end_cleanup() {
  cursor_off();
  help_enabled = false;
  esc_cancels = false;
  click_zones_clear();
}

uint8_t count_read() {
  const int x0 = pc::wherex(), y0 = pc::wherey();
  const long n = integer_read_mouse();
  if (n <= kCountMax) return static_cast<uint8_t>(n);
  // The field shows the count that is used, not the one typed.
  pc::gotoxy(x0, y0);
  pc::clreol();
  pc::write(std::to_string(kCountMax));
  return kCountMax;
}

long double checked_real_read(int width, int decimals,
                              const std::function<bool(long double)>& accept) {
  const int x0 = pc::wherex(), y0 = pc::wherey();
  for (;;) {
    const long double v = real_read_mouse(width, decimals, 0);
    if (edit_cancelled || accept(v)) return v;
    // The refused value the editor echoed goes before the message takes its place.
    pc::gotoxy(x0, y0);
    pc::clreol();
    unreadable_message_show(x0 + width, y0);
    pc::gotoxy(x0, y0);
  }
}

double sample_time_read() {
  return static_cast<double>(checked_real_read(kSampleTimeWidth, kSampleTimeDecimals,
                                               [](long double t) { return t > 0; }));
}

void gain_entry(bool bode_form) {
  SystemRecord& s = work_system;
  const Real den_low = s.den[lowest_nonzero(s.den)];
  const Real num_low = s.num[lowest_nonzero(s.num)];
  checked_real_read(kGainWidth, kGainDecimals, [&](long double g) {
    const Real rl = bode_form ? g * den_low / num_low : g;
    const Real bode = bode_form ? g : g * num_low / den_low;
    if (!finite_double(rl) || !finite_double(bode)) return false;
    for (double c : s.num)
      if (!finite_double(rl * c)) return false;
    s.root_locus_gain = static_cast<double>(rl);
    s.bode_gain = static_cast<double>(bode);
    return true;
  });
}

void numerator_scale() {
  SystemRecord& s = work_system;
  for (double& c : s.num) c = static_cast<double>(Real(s.root_locus_gain) * c);
}

int lowest_nonzero(const CoeffList& c) {
  for (int k = 0; k <= 5; ++k)
    if (std::fabs(Real(c[k])) >= kGainCoeffZero) return k;
  return 0;
}

bool finite_double(long double x) { return std::isfinite(x) && std::fabs(x) <= DBL_MAX; }

bool coeffs_all_zero(const CoeffList& c) {
  for (double x : c)
    if (x != 0) return false;
  return true;
}

void zero_denominator_box() {
  SavedArea block;
  int size = 0;
  message_box(lang_a[115].str(), block, size);
  pc::gotoxy(kBoxTextColumn, kBoxTextRow);
  pc::write(lang_b[kZeroDenominatorText].view().substr(0, kBoxTextWidth));
  pc::gotoxy(kBoxTextColumn, kBoxTextRow + 2);
  pc::write(lang_b[10].view().substr(0, kBoxTextWidth));
  key_read();
  message_box_close(block);
}

bool coeffs_finite(const CoeffList& c) {
  for (double x : c)
    if (!std::isfinite(x)) return false;
  return true;
}

bool record_finite(const SystemRecord& s) {
  for (int i = 1; i <= RootList::size(); ++i) {
    if (!std::isfinite(s.poles[i].re) || !std::isfinite(s.poles[i].im)) return false;
    if (!std::isfinite(s.zeros[i].re) || !std::isfinite(s.zeros[i].im)) return false;
  }
  return coeffs_finite(s.den) && coeffs_finite(s.num) && std::isfinite(s.bode_gain) &&
         std::isfinite(s.root_locus_gain) && std::isfinite(s.sample_time);
}
