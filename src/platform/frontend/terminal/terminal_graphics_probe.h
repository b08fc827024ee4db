#pragma once

namespace pc::term {

enum class PlotStyle { Braille, Sixel, Kitty };

// How plots are shown: KOVAL_TERMINAL_GRAPHICS (braille, sixel, kitty) when set;
// otherwise kitty images in kitty (TERM=xterm-kitty or KITTY_WINDOW_ID, and not inside
// tmux or screen, which would not pass them on), sixel when the terminal says it draws
// them (asked once at start), else braille. Must run before the terminal is taken over,
// while input is still ours to read.
PlotStyle choose_plot_style();

// The terminal's size in pixels, where it tells (0 when it does not).
void terminal_pixel_size(int& width, int& height);

}  // namespace pc::term
