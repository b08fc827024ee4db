#pragma once
#include <string>

// The arithmetic of the axis scales, apart from drawing: where the ticks go, what they
// say and how the world is adjusted so that ticks fall on whole pixels.

// v as an int, its fraction dropped, held within ±1e9 (0 for NaN): scale arithmetic on
// an absurd or infinite range never converts a value no int can hold.
int int_held(long double v);

// The decimal exponent of a value: 0 for 0 (and for an infinite or NaN value),
// trunc(log10 |v|) from 1 on, and one less than that below 1 (so 0.5 gives -1).
int decimal_exponent(long double v);
// The scale exponent of the numeric labels: values of 1000 and more and values below 1
// are written scaled by a power of ten that a marker on the axis shows.
int label_exponent(long double v);

// Of two range ends, the one with the larger magnitude (the first on a tie).
long double larger_magnitude(long double a, long double b);

// A rounded linear scale: ticks every K pixels, the first M pixels from the axis start,
// each step worth H / Y world units.
struct LinearScale {
  int sign = 1;         // +1 when the world's second value is the larger
  int direction = 1;    // how the value changes from one tick to the next, in steps
  int exponent = 0;     // decimal exponent of the range (label format)
  int label_exp = 0;    // scale exponent of the labels
  long double unit = 1; // Y: world units to label units
  long double step = 1; // H: label units per tick step
  long double steps = 0;// J: tick steps over the span
  // Whole pixel counts, kept as reals so that absurdly narrow ranges cannot overflow.
  long double pixels = 0;    // K: pixels per step
  long double zero_px = 0;   // L: pixel offset of the value 0 (plus one)
  long double first_px = 0;  // M: offset of the first tick
  double world_from = 0, world_to = 0;  // the adjusted world range
  int tick_count() const;               // trunc(J) + 1
  // The value of tick q, counted from the axis start.
  long double tick_value(int q) const;
  // Whether tick q stands for the value zero.
  bool is_zero_tick(int q) const;
};

// The vertical scale for a world range y1 (top) .. y2 (bottom) in an axes area of the
// given height in pixels.
LinearScale vertical_scale(long double y1, long double y2, int area_height);
// The horizontal scale for x1 (left) .. x2 (right); room is the scale's pixel length
// and area_width the width of the axes area that the adjusted world is spread over.
LinearScale horizontal_scale(long double x1, long double x2, int room, int area_width);

// A decade scale: the world's x values are natural logarithms.
struct DecadeScale {
  int sign = 1;
  int density = 3;       // minor ticks: 1 most, 3 fewest
  long double decades = 0;
  long double pixels_per_decade = 0;  // I
  int step = 1;          // H: decades per labelled tick
  long double steps = 0; // J
  long double pixels = 0;    // K
  long double zero_px = 0;   // L
  long double first_px = 0;  // M
  double world_from = 0, world_to = 0;
  int tick_count() const;
  long double tick_value(int q) const;  // natural logarithm of the decade of tick q
};
DecadeScale decade_scale(long double x1, long double x2, int room, int area_width);

// The power of ten nearest e^s.
int decade_exponent(long double s);

// Minor ticks of one decade: where they go (as fractions of the decade) and which of
// them carry their digit.
struct MinorTick {
  int digit;
  bool labelled;
};
struct MinorTickList {
  const MinorTick* ticks;
  int count;
};
MinorTickList minor_ticks(int density);
long double minor_tick_fraction(int digit);  // log10 of the digit, as the axes use it

// The text of a numeric label: the value scaled by 10^-exponent, right-aligned with
// the decimals of the format, exactly as wide as the format.
std::string numeric_label_text(long double value, int format, int exponent);
