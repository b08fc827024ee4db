// The read-out cursor of the frequency plots: the cross-hair picks a point, the cursor
// then stands on the curve at the frequency of that point and shows ω and, on the Bode
// and Nyquist plots, the amplitude and phase in a band of three rows.
#include "freqresp/freq_cursor.h"

#include <cmath>
#include <string>

#include "freqresp/freq_visit.h"
#include "graphics/display.h"
#include "graphics/gtext.h"
#include "graphics/regions.h"
#include "kit/plot_cursors.h"
#include "lang/language.h"
#include "platform/console.h"
#include "system/system_record.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/number_output.h"

namespace {

constexpr int kBandColor = 15;
constexpr char kDegreeSign = static_cast<char>(248);

// Where the band of a plot stands: its labels' column and its values' column.
struct Band {
  int label_col;
  int value_col;
};
Band band_of(FreqPlot plot) {
  switch (plot) {
    case FreqPlot::nyquist: return {56, 62};
    case FreqPlot::nichols: return {60, 64};
    default: return {10, 16};
  }
}

int band_row() { return text_cell_class == 1 ? 19 : 20; }

void put(int col, int row, const std::string& text) {
  gtext_goto(col, row);
  pc::write(text);
}

void band_labels(FreqPlot plot) {
  const Band b = band_of(plot);
  const int r = band_row();
  gtext_color_set(kBandColor);
  if (plot == FreqPlot::nichols) {
    put(b.label_col, r, " ~ =         rad/s");
    return;
  }
  const bool bode = plot != FreqPlot::nyquist;
  put(b.label_col, r, " ~   =         rad/s");
  put(b.label_col, r + 1, bode ? "Ampl =       dB  " : "Ampl =          ");
  put(b.label_col, r + 2,
      lang_a[122].str() + "=       " + kDegreeSign + (bode ? "  " : " "));
}

class FreqCrosshair final : public FreeCrosshair {
 public:
  explicit FreqCrosshair(FreqPlot plot) : plot_(plot) {}
  void open() override { readout_area_store(kReadoutSlot, band_of(plot_).label_col, band_row()); }

 private:
  FreqPlot plot_;
};

void band_prepare(FreqPlot plot) {
  curve_panel_open(band_of(plot).label_col, band_row());
  band_labels(plot);
}

}  // namespace

void FreqCurveCursor::show() {
  const Band b = band_of(plot_);
  const int r = band_row();
  gtext_color_set(kBandColor);
  // Each value keeps to its field: a wider number gives up decimals rather than run
  // into the unit after it.
  put(b.value_col, r, fixed_text(freq_visit.cursor_omega, 8, 4));
  if (plot_ == FreqPlot::nichols) return;
  if (plot_ == FreqPlot::nyquist) {
    put(b.value_col, r + 1, real_format(cx_abs(value_.G), 8));
  } else {
    put(b.value_col, r + 1, fixed_text(value_.db, 6, 1));
  }
  put(b.value_col, r + 2, fixed_text(value_.phase_deg, 6, 1));
}

void FreqCurveCursor::step() {
  if (last_char == '+') freq_visit.cursor_omega *= cursor_step;
  if (last_char == '-') freq_visit.cursor_omega /= cursor_step;
}

void FreqCurveCursor::locate(WorldPoint& point) {
  value_ = freq_cursor_eval(work_system, freq_visit.cursor_omega, plot_);
  point = {value_.point_x, value_.point_y};
}

void freq_readout_cursor(FreqPlot plot, double omega_hi) {
  FreqCrosshair crosshair(plot);
  crosshair_run(crosshair);
  if (!point_selected) return;

  const double omega = freq_cursor_from_point(plot, cursor_point.x, cursor_point.y, omega_hi);
  // A point far off the plot can give no usable frequency; the cursor then starts
  // where the searches fall back to.
  freq_visit.cursor_omega = std::isfinite(omega) && omega > 0 ? omega : 0.1 * omega_hi;
  band_prepare(plot);
  FreqCurveCursor cursor(plot);
  cursor.locate(cursor_point);
  curve_cursor_run(cursor);
}
