#pragma once
#include "freqresp/freq_data.h"
#include "kit/plot_cursors.h"

// F4 on a frequency plot: the free cross-hair, then the read-out cursor on the curve,
// which + and - move by a fixed factor of the frequency.
void freq_readout_cursor(FreqPlot plot, double omega_hi);

// The cursor on the curve of a plot: ω in freq_visit.cursor_omega, its values in the
// band of three rows.
class FreqCurveCursor final : public CurveCursor {
 public:
  explicit FreqCurveCursor(FreqPlot plot) : plot_(plot) {}
  void show() override;
  void step() override;
  void locate(WorldPoint& point) override;

 private:
  FreqPlot plot_;
  FreqCursorValue value_{};
};
