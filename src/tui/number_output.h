#pragma once
#include <string>

// The program's number formats.
// Fixed-point with the decimals adapted to the magnitude; written at the cursor.
void real_write(double x, int width, int decimals, bool sign_room);
std::string real_write_text(double x, int width, int decimals, bool sign_room);
// Tables and plot labels: up to 10 characters, switching to exponent form.
std::string real_format(double x, int width);
void real_print(int width, double x);
