// The read-out cursor of the root locus: the free cross-hair picks the nearest point of
// the locus, then the cursor walks along that branch, + and − changing the gain by a
// factor, with K, the closed-loop pole and its damping in the panel. Enter takes the
// closed loop at that gain.
#include <cmath>

#include "graphics/gtext.h"
#include "graphics/regions.h"
#include "kit/plot_cursors.h"
#include "platform/console.h"
#include "rootlocus/rootlocus_screen.h"
#include "system/system_record.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/number_output.h"

namespace {

constexpr int kPanelColumn = 50, kPanelRow = 20;
// + and − multiply or divide the gain by this.
constexpr double kGainFactor = 1.05;
constexpr char kEnter = 13;

double distance(Complex a, WorldPoint b) { return std::hypot(a.re - b.x, a.im - b.y); }

class LocusCurveCursor final : public CurveCursor {
 public:
  LocusCurveCursor(double k, Complex point) : k_(k), point_(point) {}

  void show() override {
    gtext_color_set(15);
    gtext_goto(kPanelColumn, kPanelRow);
    pc::write("K = ");
    real_write(k_, 9, 4, true);
    pc::write(" Kk=");
    real_write(k_ * work_system.root_locus_gain, 8, 3, true);
    gtext_goto(kPanelColumn, kPanelRow + 1);
    pc::write(work_system.discrete ? "z = " : "s = ");
    real_write(point_.re, 8, 4, true);
    pc::write(point_.im < 0 ? " -j" : " +j");
    real_write(std::fabs(point_.im), 7, 4, false);
    gtext_goto(kPanelColumn, kPanelRow + 2);
    if (work_system.discrete) {
      pc::write("|z|= ");
      real_write(std::hypot(point_.re, point_.im), 7, 4, false);
      pc::write(" ang=");
      real_write(std::atan2(point_.im, point_.re) * 180 / M_PI, 7, 2, true);
    } else {
      // s = ωn(−ζ ± j√(1 − ζ²)): ωn = |s|, ζ = −Re s/|s|.
      const double wn = std::hypot(point_.re, point_.im);
      pc::write("zeta=");  // the character set has no ζ
      real_write(wn > 0 ? -point_.re / wn : 1, 7, 4, true);
      pc::write(" wn=");
      real_write(wn, 7, 4, false);
    }
  }

  void step() override {
    if (last_char != '+' && last_char != '-') return;
    if (k_ == 0) k_ = locus_data.positive.gain_end * 1e-6;
    k_ = last_char == '+' ? k_ * kGainFactor : k_ / kGainFactor;
    // The branch is followed: of the roots at the new gain, the nearest to the last one.
    RootList roots{};
    bool failed = false;
    const uint8_t n = locus_roots_at(work_system.den, work_system.pole_count, work_system.num,
                                     work_system.zero_count, k_, roots, failed);
    double best = INFINITY;
    Complex next = point_;
    for (int i = 1; i <= n; ++i) {
      const double d = std::hypot(roots[i].re - point_.re, roots[i].im - point_.im);
      if (d < best) {
        best = d;
        next = roots[i];
      }
    }
    point_ = next;
  }

  void locate(WorldPoint& point) override { point = {point_.re, point_.im}; }

  bool ends_on(uint8_t ch) const override { return ch == kEnter; }

  double gain() const { return k_; }

 private:
  double k_;
  Complex point_;
};

// The sample of either locus nearest to the cross-hair's point.
bool nearest_sample(WorldPoint w, double& k, Complex& z) {
  double best = INFINITY;
  for (const LocusBranches* b : {&locus_data.positive, &locus_data.complementary})
    for (int i = 0; i < b->count; ++i)
      for (int j = 0; j < b->branch_count; ++j) {
        if (!b->present[i][j]) continue;
        const double d = distance(b->root[i][j], w);
        if (d < best) {
          best = d;
          k = b->gain[i];
          z = b->root[i][j];
        }
      }
  return std::isfinite(best);
}

}  // namespace

void locus_readout_cursor() {
  FreeCrosshair crosshair;
  crosshair_run(crosshair);
  if (!point_selected) return;
  double k = 0;
  Complex z{};
  if (!nearest_sample(cursor_point, k, z)) return;
  curve_panel_open(kPanelColumn, kPanelRow);
  LocusCurveCursor cursor(k, z);
  cursor.locate(cursor_point);
  curve_cursor_run(cursor);
  if (last_char != kEnter) return;
  locus_pending_gain = cursor.gain();
  locus_adoption_pending = true;
  // Leaving the plot: the closed loop is shown and named in text mode.
  last_char = kKeyEsc;
  last_key = 0;
}
