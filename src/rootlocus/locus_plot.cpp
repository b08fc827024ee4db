// Entry 1 of the root-locus screen: the branches in an equal-aspect world, with the
// open-loop poles and zeros, the asymptotes, the break points and crossings, the unit
// circle of a discrete system and, as an option, lines of constant damping.
#include <algorithm>
#include <cmath>

#include "graphics/axes.h"
#include "graphics/curves.h"
#include "graphics/display.h"
#include "graphics/gtext.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "kit/plot_session.h"
#include "kit/result_wait.h"
#include "kit/screen_title.h"
#include "lang/language.h"
#include "rootlocus/rootlocus_screen.h"
#include "rootlocus/rootlocus_slots.h"
#include "system/quick_edit.h"
#include "system/system_record.h"
#include "tui/help_pager.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"

namespace {

// Marker kinds of the plot layer and their sizes.
constexpr int kCross = 2, kSquare = 3, kDiamond = 5, kCircle = 8, kMarkerSize = 3;
// The colours of the four branches, then of the landmarks and of the guide lines.
constexpr int kBranchColors[kLocusBranches] = {14, 12, 10, 13};
constexpr int kComplementaryColor = 9, kLandmarkColor = 15, kGuideColor = 7;
// The world reaches this much beyond the landmarks, and branch points up to this many
// times the landmarks' size are kept in view.
constexpr double kMargin = 0.15, kBranchView = 1.5;
// The screen is 4:3 whatever its pixels: equal world steps look equal.
constexpr double kScreenAspect = 4.0 / 3.0;
constexpr int kCirclePoints = 100;

struct Box {
  double x1 = INFINITY, y1 = INFINITY, x2 = -INFINITY, y2 = -INFINITY;
  void add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    x1 = std::min(x1, x);
    x2 = std::max(x2, x);
    y1 = std::min(y1, y);
    y2 = std::max(y2, y);
  }
  void add(Complex z) { add(z.re, z.im); }
};

Box landmark_box(const LocusData& d, bool discrete) {
  const LocusLandmarks& l = d.landmarks;
  Box b;
  b.add(0, 0);
  for (int i = 1; i <= l.pole_count; ++i) b.add(l.poles[i]);
  for (int i = 1; i <= l.zero_count; ++i) b.add(l.zeros[i]);
  for (int i = 0; i < l.break_count; ++i) b.add(l.breaks[i].point);
  for (int i = 0; i < l.crossing_count; ++i) {
    b.add(l.crossings[i].point);
    b.add(l.crossings[i].point.re, -l.crossings[i].point.im);
  }
  if (l.asymptote_count != 0) b.add(l.centroid, 0);
  // The unit circle for z; a unit square about the origin where every landmark sits
  // there (an integrator, a pure gain), so the world has a size to show the branches in.
  if (discrete || (b.x1 == b.x2 && b.y1 == b.y2)) {
    b.add(-1, -1);
    b.add(1, 1);
  }
  return b;
}

// The world of the plot: the landmarks and the branches near them, square in world
// units on the screen, the imaginary axis centred vertically (the locus is symmetric).
void locus_world(const LocusData& d, bool discrete) {
  Box b = landmark_box(d, discrete);
  const double size = std::max({b.x2 - b.x1, b.y2 - b.y1, 1e-3 * d.positive.scale, 1e-9});
  const double cx = (b.x1 + b.x2) / 2;
  const double reach = kBranchView * (size / 2 + std::hypot(cx, 0));
  for (const LocusBranches* br : {&d.positive, &d.complementary})
    for (int i = 0; i < br->count; ++i)
      for (int j = 0; j < br->branch_count; ++j)
        if (br->present[i][j] && std::hypot(br->root[i][j].re - cx, br->root[i][j].im) <= reach)
          b.add(br->root[i][j]);
  double half_w = (b.x2 - b.x1) / 2 * (1 + kMargin), half_h = std::max(b.y2, -b.y1) * (1 + kMargin);
  half_w = std::max(half_w, 1e-9);
  half_h = std::max(half_h, 1e-9);
  // World width over height as the window's share of a 4:3 screen.
  const double aspect = kScreenAspect * (static_cast<double>(window_width_px()) / (graphics_max_x + 1)) /
                        (static_cast<double>(window_height_px()) / (graphics_max_y + 1));
  if (half_w / half_h < aspect) half_w = half_h * aspect;
  else half_h = half_w / aspect;
  const double mid = (b.x1 + b.x2) / 2;
  world_define(1, mid - half_w, half_h, mid + half_w, -half_h);
  world_select(1);
}

// A polyline of any length through the plot layer's curves of at most 100 points and at
// least 3; pieces overlap by a point (or two, for a short last piece).
void polyline(const Complex* z, int n) {
  if (n < 2) return;
  Complex three[3];
  if (n == 2) {
    three[0] = z[0];
    three[1] = {(z[0].re + z[1].re) / 2, (z[0].im + z[1].im) / 2};
    three[2] = z[1];
    z = three;
    n = 3;
  }
  PointArray points;
  for (int first = 0; first + 1 < n;) {
    if (n - first < 3) first = n - 3;
    const int count = std::min(kPointCapacity, n - first);
    for (int i = 0; i < count; ++i)
      points.point(i + 1) = {static_cast<float>(z[first + i].re), static_cast<float>(z[first + i].im)};
    axes_area_mark = true;
    curve_draw(points, 1, -count, 0, 0, 0);
    first += count - 1;
  }
}

void branches_draw(const LocusBranches& b, bool complementary) {
  static Complex run[kLocusSamples];
  for (int j = 0; j < b.branch_count; ++j) {
    plot_color_set(complementary ? kComplementaryColor : kBranchColors[j]);
    int n = 0;
    for (int i = 0; i <= b.count; ++i) {
      if (i < b.count && b.present[i][j]) {
        run[n++] = b.root[i][j];
        continue;
      }
      if (n > 1) polyline(run, n);
      n = 0;
    }
  }
}

void marker_at(int kind, Complex z) {
  marker_draw(kind, kMarkerSize, screen_x(z.re), screen_y(z.im));
}

void guide_line(double x1, double y1, double x2, double y2) { world_line(x1, y1, x2, y2); }

// A straight line as a curve: it goes into the axes area by itself, as circles do.
void guide_curve(double x1, double y1, double x2, double y2) {
  const Complex ends[2] = {{x1, y1}, {x2, y2}};
  polyline(ends, 2);
}

void circle_draw(double cx, double cy, double r) {
  Complex z[kCirclePoints + 1];
  for (int i = 0; i <= kCirclePoints; ++i) {
    const double a = 2 * M_PI * i / kCirclePoints;
    z[i] = {cx + r * std::cos(a), cy + r * std::sin(a)};
  }
  polyline(z, kCirclePoints + 1);
}

// Constant ζ: rays from the origin (s) or spirals e^(sT) (z); constant ωn: circles
// about the origin (s) or the curves e^(sT) for ζ from 0 to 1 (z).
void damping_grid_draw(bool discrete) {
  plot_color_set(kGuideColor);
  plot_line_style_set(kStyleDotted);
  static constexpr double kZetas[] = {0.2, 0.4, 0.6, 0.8};
  Complex z[kCirclePoints + 1];
  if (!discrete) {
    const double far = 2 * std::max({std::fabs(current_world.x1), std::fabs(current_world.x2),
                                     std::fabs(current_world.y1), std::fabs(current_world.y2)});
    for (double zeta : kZetas) {
      const double c = -zeta * far, s = std::sqrt(1 - zeta * zeta) * far;
      guide_curve(0, 0, c, s);
      guide_curve(0, 0, c, -s);
    }
    const double step = std::pow(10, std::floor(std::log10(far / 4)));
    for (int k = 1; k <= 8; ++k) {
      for (int i = 0; i <= kCirclePoints; ++i) {
        const double a = M_PI / 2 + M_PI * i / kCirclePoints;
        z[i] = {k * step * std::cos(a), k * step * std::sin(a)};
      }
      polyline(z, kCirclePoints + 1);
    }
  } else {
    for (double zeta : kZetas)
      for (int sign : {1, -1}) {
        for (int i = 0; i <= kCirclePoints; ++i) {
          const double theta = M_PI * i / kCirclePoints;
          const double r = std::exp(-zeta / std::sqrt(1 - zeta * zeta) * theta);
          z[i] = {r * std::cos(theta), sign * r * std::sin(theta)};
        }
        polyline(z, kCirclePoints + 1);
      }
    for (int k = 1; k <= 5; ++k)
      for (int sign : {1, -1}) {
        const double wt = k * M_PI / 5;
        for (int i = 0; i <= kCirclePoints; ++i) {
          const double zeta = static_cast<double>(i) / kCirclePoints;
          const double r = std::exp(-zeta * wt), a = wt * std::sqrt(1 - zeta * zeta);
          z[i] = {r * std::cos(a), sign * r * std::sin(a)};
        }
        polyline(z, kCirclePoints + 1);
      }
  }
  plot_line_style_set(kStyleSolid);
}

void landmarks_draw(const LocusLandmarks& l, bool discrete) {
  // Curves find the axes area themselves: drawn inside it they would shrink twice.
  if (discrete) {
    plot_color_set(kGuideColor);
    circle_draw(0, 0, 1);
  }
  if (locus_damping_grid) damping_grid_draw(discrete);
  axes_area_select(true);
  // Asymptotes: dotted lines from the centroid out of the world.
  plot_color_set(kGuideColor);
  plot_line_style_set(kStyleDotted);
  const double far = 4 * std::max(current_world.x2 - current_world.x1,
                                  std::fabs(current_world.y2 - current_world.y1));
  for (int i = 0; i < std::min<int>(std::abs(l.asymptote_count), 4); ++i) {
    const double a = l.asymptote_degrees[i] * M_PI / 180;
    guide_line(l.centroid, 0, l.centroid + far * std::cos(a), far * std::sin(a));
  }
  plot_line_style_set(kStyleSolid);
  plot_color_set(kLandmarkColor);
  for (int i = 1; i <= l.pole_count; ++i) marker_at(kCross, l.poles[i]);
  for (int i = 1; i <= l.zero_count; ++i) marker_at(kCircle, l.zeros[i]);
  for (int i = 0; i < l.break_count; ++i) marker_at(kDiamond, l.breaks[i].point);
  for (int i = 0; i < l.crossing_count; ++i) {
    marker_at(kSquare, l.crossings[i].point);
    marker_at(kSquare, {l.crossings[i].point.re, -l.crossings[i].point.im});
  }
  axes_area_restore();
}

}  // namespace

void locus_picture_draw() {
  const LocusData& d = locus_data_ensure();
  const bool discrete = work_system.discrete;
  window_reset(1, 0, 0, graphics_max_column, graphics_max_y - bottom_reserve());
  window_header_set(1, lang_b[rootlocus_slot::kPlotHeader].str());
  window_select(1);
  plot_color_set(curve_colors[0]);
  gtext_color_set(curve_colors[0]);
  clip_on = true;
  locus_world(d, discrete);
  window_frame_draw();
  axes_draw(kAxisLinear, plot_option_4 ? -kAxisLinear : kAxisLinear, 0, 0, 0, 0, kStyleSolid,
            kStyleSolid, false, "Re  ", "Im  ");
  landmarks_draw(d.landmarks, discrete);
  branches_draw(d.positive, false);
  if (d.negative) branches_draw(d.complementary, true);
  plot_color_set(curve_colors[0]);
  small_text_draw(date_text.str(), 1, 30, graphics_max_column * 8 - 100);
  edit_allowed = true;
  quick_edit_col = cell_width_class == 2 ? 36 : 32;
  quick_edit_row = static_cast<uint8_t>((text_cell_class == 1 ? 17 : 15) - work_system.pole_count);
  gtext_color_set(15);
}


double locus_pending_gain = 0;
bool locus_adoption_pending = false;

void locus_plot() {
  help_section = 1;
  locus_adoption_pending = false;
  PlotSession session;
  session.draw = locus_picture_draw;
  session.cursor = locus_readout_cursor;
  session.on_changed = [] {
    system_copy(current_system, work_system);
    locus_data_invalidate();
  };
  plot_session_run(session);
  help_section = 0;
  if (!locus_adoption_pending) return;
  locus_adoption_pending = false;
  if (locus_closed_loop_adopt(locus_pending_gain))
    result_wait({nullptr, [] { system_copy(current_system, work_system); }});
}
