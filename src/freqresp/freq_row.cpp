#include "freqresp/freq_row.h"

#include <cmath>

#include "freqresp/freq_data.h"
#include "freqresp/freq_points.h"
#include "numeric/tf_eval.h"
#include "platform/pascal_format.h"

namespace {

// dB to ln of the amplitude ratio, as the program has always converted a gain change.
constexpr long double kLnPerDb = 0.11513L;

bool all_zero(const CoeffList& c) {
  for (double v : c)
    if (v != 0) return false;
  return true;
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
  r.row.db = v.db;
  r.row.phase_deg = v.phase_deg;
  if (!std::isfinite(r.row.mag) || r.row.mag > kPoleModulus) r.status = FreqRowStatus::at_pole;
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
  return pc::format_fixed(row.omega, 10, 3) + pc::format_fixed(row.G.re, 13, 4) +
         pc::format_fixed(row.G.im, 13, 4) + pc::format_fixed(row.mag, 13, 4) +
         pc::format_fixed(row.db, 12, 2) + pc::format_fixed(row.phase_deg, 12, 1);
}
