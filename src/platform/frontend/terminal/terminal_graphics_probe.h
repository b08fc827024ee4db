#pragma once

namespace pc::term {

enum class PlotStyle { Braille, Sixel };

// How plots are shown: KOVAL_TERMINAL_GRAPHICS (braille, sixel) when set, otherwise
// sixel when the terminal says it draws them (asked once at start), else braille.
// Must run before the terminal is taken over, while input is still ours to read.
PlotStyle choose_plot_style();

// The terminal's size in pixels, where it tells (0 when it does not).
void terminal_pixel_size(int& width, int& height);

}  // namespace pc::term
