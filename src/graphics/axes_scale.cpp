#include "graphics/axes_scale.h"

#include <array>
#include <cmath>

#include "platform/pascal_format.h"

namespace {

const long double kLn10 = std::log(10.0L);

// The integer part of a value that may be a whole number blurred by rounding: the world
// is stored in doubles, so a range that starts exactly on a decade gives 138.99999...
// where the scale means 139. Within a few units of the last place it is that number.
long double whole_part(long double v) {
  constexpr long double kBlur = 1e-9L;
  const long double r = std::round(v);
  if (std::fabs(v - r) <= kBlur * std::fmax(1.0L, std::fabs(v))) return r;
  return std::trunc(v);
}

// Pascal's mod of two whole numbers held as reals: the sign follows the dividend.
long double whole_mod(long double a, long double b) { return std::fmod(a, b); }

// M: the first tick's offset, L mod K brought into 0..K-1.
long double first_tick(long double zero_px, long double pixels) {
  long double m = whole_mod(zero_px, pixels);
  return m < 0 ? m + pixels : m;
}

template <size_t N>
long double first_fitting_step(const std::array<int, N>& steps, long double span,
                               long double fit) {
  for (int h : steps) {
    if (span / h <= fit) return h;
  }
  return steps.back();
}

constexpr std::array<int, 9> kVerticalSteps{1, 2, 5, 10, 20, 50, 100, 200, 500};
constexpr std::array<int, 6> kHorizontalSteps{1, 2, 5, 10, 20, 50};
// Minimum spacing of the linear ticks, and of the decade ticks before they are thinned.
constexpr int kVerticalTickSpacing = 15, kHorizontalTickSpacing = 30;
constexpr int kDecadeLabelSpacing = 20;
constexpr long double kDecadeMinPixels = 40, kDecadeThinnedPixels = 35;

}  // namespace

int int_held(long double v) {
  constexpr long double kLimit = 1e9L;
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, v)));
}

int decimal_exponent(long double v) {
  v = std::fabs(v);
  if (v == 0 || !std::isfinite(v)) return 0;
  if (v >= 1) return int_held(whole_part(std::log10(v)));
  return -int_held(whole_part(1 - std::log10(v)));
}

int label_exponent(long double v) {
  v = std::fabs(v);
  if (v == 0 || !std::isfinite(v)) return 0;
  if (v >= 1000) return int_held(whole_part(std::log10(v) - 2));
  if (v >= 1) return 0;
  return -int_held(whole_part(3 - std::log10(v)));
}

long double larger_magnitude(long double a, long double b) {
  return std::fabs(b) > std::fabs(a) ? b : a;
}

// A scale of no finite extent has its first tick only.
int LinearScale::tick_count() const {
  return std::isfinite(steps) ? int_held(whole_part(steps)) + 1 : 1;
}

LinearScale vertical_scale(long double y1, long double y2, int area_height) {
  LinearScale s;
  const long double b = area_height;
  const int fit = area_height / kVerticalTickSpacing;
  s.sign = y2 > y1 ? 1 : -1;
  s.direction = -s.sign;  // ticks are counted upward from the horizontal axis
  const long double v = larger_magnitude(y1, y2);
  s.exponent = decimal_exponent(v);
  s.label_exp = label_exponent(v);
  s.unit = 100 * std::pow(10.0L, -s.exponent);
  const long double span = std::fabs(y2 - y1) * s.unit;
  s.step = first_fitting_step(kVerticalSteps, span, fit);
  s.steps = span / s.step;
  s.pixels =
      whole_part((b - whole_part(s.steps * kVerticalTickSpacing) - 1) / s.steps) +
      kVerticalTickSpacing;
  s.zero_px = whole_part(-y2 * s.unit / s.step * s.pixels) + 1;
  s.first_px = first_tick(s.zero_px, s.pixels);
  const long double to = -s.zero_px * s.step / (s.pixels * s.unit);
  s.world_to = static_cast<double>(to);
  s.world_from = static_cast<double>(to - s.sign * b * s.step / (s.pixels * s.unit));
  return s;
}

LinearScale horizontal_scale(long double x1, long double x2, int room, int area_width) {
  LinearScale s;
  const long double b = room;
  const int fit = room / kHorizontalTickSpacing;
  s.sign = x2 > x1 ? 1 : -1;
  s.direction = s.sign;
  const long double u = larger_magnitude(x1, x2);
  s.exponent = decimal_exponent(u);
  s.label_exp = label_exponent(u);
  s.unit = 10 * std::pow(10.0L, -s.exponent);
  const long double span = std::fabs(x2 - x1) * s.unit;
  s.step = first_fitting_step(kHorizontalSteps, span, fit);
  s.steps = span / s.step;
  s.pixels =
      whole_part((b - whole_part(s.steps * kHorizontalTickSpacing) - 1) / s.steps) +
      kHorizontalTickSpacing;
  s.zero_px = whole_part(-x1 * s.unit / s.step * s.pixels) + 1;
  s.first_px = first_tick(s.zero_px, s.pixels);
  const long double from = -s.zero_px * s.step / (s.pixels * s.unit);
  s.world_from = static_cast<double>(from);
  // Spread over the axes area actually drawn into, so that curves meet their ticks.
  s.world_to =
      static_cast<double>(s.sign * area_width * s.step / (s.pixels * s.unit) + from);
  return s;
}

long double LinearScale::tick_value(int q) const {
  return ((first_px - zero_px) / pixels + direction * q) * step / unit;
}

bool LinearScale::is_zero_tick(int q) const {
  return -direction * (first_px - zero_px) / pixels == q;
}

int DecadeScale::tick_count() const {
  return std::isfinite(steps) ? int_held(whole_part(steps)) + 1 : 1;
}

long double DecadeScale::tick_value(int q) const {
  return ((first_px - zero_px) / pixels + sign * q) * step * kLn10;
}

DecadeScale decade_scale(long double x1, long double x2, int room, int area_width) {
  DecadeScale s;
  const long double b = room;
  const int fit = room / kDecadeLabelSpacing;
  s.sign = x2 > x1 ? 1 : -1;
  s.decades = std::fabs(x2 - x1) / kLn10;
  s.pixels_per_decade = b / s.decades;
  s.density = s.pixels_per_decade > 250 ? 1 : s.pixels_per_decade > 125 ? 2 : 3;
  if (s.pixels_per_decade >= kDecadeMinPixels) {
    s.step = 1;
  } else {
    s.pixels_per_decade = kDecadeThinnedPixels;
    long double h = std::fmax(1.0L, std::ceil(s.decades / fit));
    while (fit < s.decades / h) h += 1;
    while (h > 1 && fit >= s.decades / (h - 1)) h -= 1;
    s.step = int_held(h);
  }
  s.steps = s.decades / s.step;
  s.pixels = whole_part((b - whole_part(s.steps * s.pixels_per_decade) - 1) / s.steps +
                        s.pixels_per_decade);
  s.zero_px = whole_part(-x1 / (s.step * kLn10) * s.pixels) + 1;
  s.first_px = first_tick(s.zero_px, s.pixels);
  const long double from = -s.zero_px * s.step * kLn10 / s.pixels;
  s.world_from = static_cast<double>(from);
  s.world_to = static_cast<double>(s.sign * area_width * s.step * kLn10 / s.pixels + from);
  return s;
}

int decade_exponent(long double s) {
  // Scale the power into 0.9 .. 1.1; the bound keeps an absurd value from looping.
  long double v = std::exp(s);
  if (!std::isfinite(v) || v <= 0) return int_held(std::round(s / kLn10));
  int n = 0;
  for (int guard = 0; v > 1.1L && guard < 6000; ++guard) {
    v /= 10;
    ++n;
  }
  for (int guard = 0; v < 0.9L && guard < 6000; ++guard) {
    v *= 10;
    --n;
  }
  return n;
}

namespace {
constexpr std::array<MinorTick, 8> kDense{{{2, true}, {3, false}, {4, true}, {5, false},
                                           {6, true}, {7, false}, {8, true}, {9, false}}};
constexpr std::array<MinorTick, 4> kMedium{{{2, true}, {4, false}, {6, true}, {8, false}}};
constexpr std::array<MinorTick, 2> kSparse{{{2, true}, {5, true}}};
// log10 of 2..9 to the precision the decade ticks were always placed with.
constexpr std::array<long double, 10> kDigitFraction{0,      0,      0.301L,  0.4771L, 0.6021L,
                                                     0.699L, 0.7782L, 0.8451L, 0.9031L, 0.9542L};
}  // namespace

MinorTickList minor_ticks(int density) {
  if (density == 1) return {kDense.data(), static_cast<int>(kDense.size())};
  if (density == 2) return {kMedium.data(), static_cast<int>(kMedium.size())};
  return {kSparse.data(), static_cast<int>(kSparse.size())};
}

long double minor_tick_fraction(int digit) {
  return digit >= 2 && digit <= 9 ? kDigitFraction[digit] : 0;
}

std::string numeric_label_text(long double value, int format, int exponent) {
  int width = 4, decimals = 0;
  if (format == 0) {
    width = 5;
    decimals = 2;
  } else if (format == 1) {
    width = 5;
    decimals = 1;
  }
  const long double scaled = value * std::pow(10.0L, -exponent);
  std::string text = pc::format_fixed(static_cast<double>(scaled), width, decimals);
  return text.substr(0, width);
}
