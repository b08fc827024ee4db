#pragma once
#include <string_view>

#include "freqresp/freq_data.h"

// What the frequency screen keeps during one visit, shared by its entries.
struct FreqVisit {
  FreqSettings settings;  // ω range, M, N, unit circle
  FreqData data;          // the plots' data set
  // The roots must be analysed again (range defaults, asymptotes) before the next
  // entry: at the start of the visit and after a quick edit changed the system.
  bool data_needed = true;
  double cursor_omega = 1;  // the read-out frequency of the plots
  FreqPlot plot = FreqPlot::bode_amplitude;
};
extern FreqVisit freq_visit;

// The visit starts afresh: default settings, nothing built.
void freq_visit_start();
// A quick edit replaced the current system: work_system follows it and everything is
// built again before the next entry.
void freq_system_changed();
// Before an entry: the default range when the system is new (the asymptotes follow
// with the plots' data). keep_range keeps the range typed before (an entry carried out
// again after an edit).
void freq_roots_analyse(bool keep_range);

// The header of entries 1 to 5 on a cleared screen: the title, the column headings and
// on row 24 the sampling time and the error constant; the cursor then at (1, 4).
void freq_header_write(std::string_view title);

// The message for a system without a frequency response, on a cleared screen, until
// Enter; the screen's menu comes back with its first entry.
void freq_degenerate_report();
// The same screen with the quick editor offered: the command keys until a navigation
// key, with the help on F1.
void freq_result_wait();
