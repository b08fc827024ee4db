// The read-out cursor of the time plot: the free cross-hair, then a cursor that walks
// along the response by a time step (one sample on a discrete plot) and shows k, t and
// the value in a panel at the lower right.
#include <memory>

#include "graphics/gtext.h"
#include "graphics/plot_windows.h"
#include "graphics/regions.h"
#include "kit/plot_cursors.h"
#include "platform/console.h"
#include "platform/pascal_format.h"
#include "timeresp/expansion.h"
#include "timeresp/time_plot.h"
#include "timeresp/time_samples.h"
#include "timeresp/time_screen.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/number_output.h"

namespace {

constexpr int kPanelColumn = 50, kPanelRow = 20, kValueColumn = 57;
// The cursor moves by this part of the plotted time span.
constexpr double kStepOfSpan = 0.01;

class TimeCurveCursor final : public CurveCursor {
 public:
  // The discrete response is evaluated from a copy of the expansion taken when the
  // cursor starts.
  explicit TimeCurveCursor(const ResponseExpansion& data) : data_(data) {}

  void show() override {
    gtext_color_set(15);
    if (data_.discrete) {
      gtext_goto(kValueColumn, kPanelRow);
      pc::write(pc::format_integer(cursor_sample));
    }
    gtext_goto(kValueColumn, kPanelRow + 1);
    real_write(cursor_time, 7, 3, true);
    gtext_goto(kValueColumn, kPanelRow + 2);
    real_write(cursor_value, 7, 3, true);
  }

  void step() override {
    if (last_char == '+') cursor_time += cursor_step;
    if (last_char == '-') cursor_time -= cursor_step;
  }

  void locate(WorldPoint& point) override {
    if (data_.discrete) {
      cursor_sample = sample_of_time(cursor_time, data_.sample_time);
      cursor_value = response_at_sample(data_, cursor_sample);
    } else {
      cursor_value = response_at_time(data_, cursor_time);
    }
    point = {cursor_time, cursor_value};
  }

 private:
  const ResponseExpansion& data_;
};

void panel_prepare() {
  curve_panel_open(kPanelColumn, kPanelRow);
  gtext_color_set(15);
  if (response_expansion.discrete) {
    gtext_goto(kPanelColumn, kPanelRow);
    pc::write("  k = ");
  }
  gtext_goto(kPanelColumn, kPanelRow + 1);
  pc::write("   t = ");
  gtext_goto(65, kPanelRow + 1);
  pc::write("sec");
  gtext_goto(kPanelColumn, kPanelRow + 2);
  pc::write("ampl = ");
}

}  // namespace

void time_readout_cursor() {
  FreeCrosshair crosshair;
  crosshair_run(crosshair);
  if (!point_selected) return;

  cursor_step = kStepOfSpan * (worlds[1].x2 - worlds[1].x1);
  cursor_time = cursor_point.x;
  if (response_expansion.discrete) {
    discrete_prepare(response_expansion, time_range);
    const double T = response_expansion.sample_time;
    cursor_sample = sample_of_time(cursor_time, T);
    cursor_time = cursor_sample * T;
    cursor_step = T;
  }
  panel_prepare();
  const auto data = std::make_unique<ResponseExpansion>(response_expansion);
  TimeCurveCursor cursor(*data);
  cursor.locate(cursor_point);
  curve_cursor_run(cursor);
}
