#include "freqresp/freq_row.h"

#include <algorithm>
#include <cmath>

#include "freqresp/freq_data.h"
#include "freqresp/freq_points.h"
#include "numeric/tf_eval.h"
#include "platform/pascal_format.h"
#include "tui/number_output.h"

namespace {

// dB to ln of the amplitude ratio, as the program has always converted a gain change.
constexpr long double kLnPerDb = 0.11513L;

bool all_zero(const CoeffList& c) {
  for (double v : c)
    if (v != 0) return false;
  return true;
}

// A field of a result row: the number right-aligned in its width after at least one
// blank. A number too wide for that (a gain of 1e9, a frequency typed as 1e30) gives up
// decimals, then takes the exponent form, so that the fields never run together and
// the row never runs past the screen's edge onto the next one.
constexpr int kExponentWidth = 10;  // real_format keeps all its digits up to this width

std::string row_field(double x, int width, int decimals) {
  const int room = width - 1;
  std::string text = fixed_text(x, room, decimals);
  if (text.find('E') != std::string::npos) text = real_format(x, std::min(room, kExponentWidth));
  const size_t used = std::min(text.size(), static_cast<size_t>(room));
  return std::string(static_cast<size_t>(width) - used, ' ') + text;
}

}  // namespace

bool freq_system_degenerate(const SystemRecord& sys) {
  if (all_zero(sys.num) || all_zero(sys.den)) return true;
  return sys.discrete && sys.root_locus_gain == 0;
}

FreqRowResult freq_row_at(const SystemRecord& sys, double omega) {
  FreqRowResult r;
  if (freq_system_degenerate(sys)) {
    r.status = FreqRowStatus::degenerate;
    return r;
  }
  const FreqCursorValue v = freq_cursor_eval(sys, omega, FreqPlot::nyquist);
  if (v.degenerate) {
    r.status = FreqRowStatus::degenerate;
    return r;
  }
  r.row.omega = omega;
  r.row.G = v.G;
  r.row.mag = cx_abs(v.G);
  // The plots floor the decibels of a vanishing modulus; a row shows the true value
  // where there is one.
  r.row.db = r.row.mag > 0 && std::isfinite(r.row.mag)
                 ? static_cast<double>(kDbPerLn * std::log(static_cast<long double>(r.row.mag)))
                 : v.db;
  r.row.phase_deg = v.phase_deg;
  if (!std::isfinite(r.row.mag) || freq_at_pole(sys, omega)) r.status = FreqRowStatus::at_pole;
  return r;
}

FreqRow freq_row_scaled(const FreqRow& row, double gain_db) {
  const double k = static_cast<double>(std::exp(kLnPerDb * gain_db));
  FreqRow r = row;
  cx_scale(k, row.G, r.G);
  r.mag = row.mag * k;
  r.db = static_cast<double>(db_of(r.mag));
  return r;
}

std::string freq_row_text(const FreqRow& row) {
  return row_field(row.omega, 10, 3) + row_field(row.G.re, 13, 4) + row_field(row.G.im, 13, 4) +
         row_field(row.mag, 13, 4) + row_field(row.db, 12, 2) + row_field(row.phase_deg, 12, 1);
}
