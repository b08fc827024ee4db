#pragma once
#include "freqresp/freq_data.h"

// The four frequency plots in graphics mode, drawn from the data set: windows, worlds,
// frames, date, axes, curves, contours and their labels.

// Windows 1 to 5 and worlds 1 to 4 for the data set (window 5: the drawing area that
// the C key clears).
void freq_windows_define(const FreqData& data);
// The plot on a cleared screen.
void freq_plot_draw(FreqPlot plot, const FreqData& data, const FreqSettings& settings);

// The Bode plots' keys: A draws the asymptote, R the exact curve again, C clears the
// plot to its axes. They act on a continuous system's Bode plots only.
enum class BodeKey { asymptote, exact_again, clear };
void freq_bode_key(BodeKey key, FreqPlot plot, const FreqData& data);
