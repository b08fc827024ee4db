/*
 * Paints one full text screen from work_system and changes nothing in the record.
 * system_summary_show clears the screen, draws bars and headings, then fills the four columns and
 * the gain lines below them. Values are written where the cursor stands after their label, so each
 * label and the write that follows it must stay together. The type number and error constant are
 * shown as stored, so they must be up to date before the call.
 */
#include "system/summary.h"

#include <cmath>
#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/pascal_format.h"
#include "platform/text_cat.h"
#include "system/system_record.h"
#include "tui/number_output.h"
#include "tui/screen_boxes.h"

namespace {

// The four columns and their dividers.
constexpr int kPoleColumn = 1, kZeroColumn = 26, kDenColumn = 51, kNumColumn = 67;
constexpr int kHeadingRow = 3, kFirstLineRow = 3, kLastLineRow = 21;
constexpr int kGainColumn = 6, kBodeRow = 22, kRootLocusRow = 23;
constexpr int kSampleColumn = 20, kSampleRow = 24;
constexpr int kErrorColumn = 40, kErrorRow = 22;
constexpr int kCoeffWidth = 8;

void put(int col, int row, std::string_view text) {
  pc::gotoxy(col, row);
  pc::write(text);
}

// Ends with normal colour set, so the value written next is not bright.
void label(int col, int row, std::string_view text) {
  color_bright();
  put(col, row, text);
  color_normal();
}

std::string index_label(char letter, int index) {
  return cat(std::string(1, letter), pc::format_integer(index), " = ");
}

void dividers() {
  color_bright();
  for (int r = kFirstLineRow; r <= kLastLineRow; ++r) {
    put(24, r, "\xB3");
    // A different bar here separates the roots from the polynomials.
    put(49, r, "\xBA");
    put(65, r, "\xB3");
  }
  put(11, kHeadingRow, lang_a[8].view());
  put(32, kHeadingRow, lang_a[9].view());
  put(50, kHeadingRow, lang_a[23].view());
  put(66, kHeadingRow, lang_a[24].view());
  color_normal();
}

std::string root_text(Complex r, bool polar) {
  if (polar) {
    return cat(real_write_text(r.re, 6, 3, false), "<", r.im >= 0 ? "+" : "-",
               real_write_text(std::fabs(r.im), 6, 3, false), " rad");
  }
  std::string s = real_write_text(r.re, 7, 3, true);
  // The sign goes into the text before j, hence the absolute value: -2 gives " - j" and then 2. A
  // real root gets no imaginary part.
  if (r.im != 0)
    s = cat(s, r.im < 0 ? " - j" : " + j", real_write_text(std::fabs(r.im), 6, 3, false));
  return s;
}

void roots(char letter, int col, const RootList& list, int count, bool polar) {
  // Polar values go into a copy because list is the record's own rectangular data.
  RootList shown = list;
  if (polar) roots_to_polar(static_cast<uint8_t>(count), list, shown);
  for (int p = 1; p <= count; ++p) {
    label(col, 2 * p + 5, index_label(letter, p));
    pc::write(root_text(shown[p], polar));
  }
}

void coefficients(char letter, int col, const CoeffList& c, int degree) {
  for (int k = degree; k >= 0; --k) {
    // Highest power first, on every second row: with degree 3, index 3 stands in row 5 and index 0
    // in row 11.
    label(col, 2 * (degree - k) + 5, index_label(letter, k));
    pc::write(real_format(c[k], kCoeffWidth));
  }
}

// The static error constant with the name its type gives it.
std::string error_constant_text(const SystemRecord& s) {
  const std::string k = real_format(s.error_constant, kCoeffWidth);
  switch (s.type_number) {
    case 0: return cat("Kp = ", k);
    case 1: return cat("Kv = ", k, " s-1");
    case 2: return cat("Ka = ", k, " s-2");
    // Type 3, for example, ends in " s-3".
    default: return cat("K = ", k, " s-", pc::format_integer(s.type_number));
  }
}

}  // namespace

void system_summary_show(bool polar) {
  const SystemRecord& s = work_system;
  color_normal();
  pc::window(1, 1, 80, 25);
  pc::clrscr();
  put(s.name_column, 2, s.name.view());
  dividers();
  roots('P', kPoleColumn, s.poles, s.pole_count, polar);
  roots('Z', kZeroColumn, s.zeros, s.zero_count, polar);
  coefficients('a', kDenColumn, s.den, s.pole_count);
  coefficients('b', kNumColumn, s.num, s.zero_count);
  label(kGainColumn, kBodeRow, "K   = ");
  pc::write(real_format(s.bode_gain, kCoeffWidth));
  label(kGainColumn, kRootLocusRow, cat(lang_v[1].view(), " = "));
  pc::write(real_format(s.root_locus_gain, kCoeffWidth));
  if (!s.discrete) return;
  put(kSampleColumn, kSampleRow, lang_b[22].view());
  pc::write(cat(fixed_text(s.sample_time, 6, 4), " sec"));
  put(kErrorColumn, kErrorRow, lang_b[69].view());
  pc::write(error_constant_text(s));
}
