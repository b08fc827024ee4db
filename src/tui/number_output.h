#pragma once
#include <string>

// The program's number formats.
// Fixed-point with the decimals adapted to the magnitude; written at the cursor.
void real_write(double x, int width, int decimals, bool sign_room);
std::string real_write_text(double x, int width, int decimals, bool sign_room);
// Fixed-point with these decimals where the number fits the width, with fewer where it
// does not; integer digits beyond the width take the exponent form of real_format.
std::string fixed_text(double x, int width, int decimals);
// Tables and plot labels: up to 10 characters, switching to exponent form.
std::string real_format(double x, int width);
void real_print(int width, double x);
// Five significant digits at most, whole numbers without a point, exponent form outside
// 1e-4..1e7, no blanks; at most 11 characters. Values too close to zero to have a sign
// are written as 0.
std::string number_short(long double x);
