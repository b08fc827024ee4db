#pragma once
#include "rootlocus/locus_branches.h"
#include "rootlocus/locus_landmarks.h"

// Main-menu entry 3: the root locus of the current system, its landmarks, the
// closed-loop poles for a typed gain and the closed loop at a chosen gain adopted.
void rootlocus_screen();
void rootlocus_screen_init();

// Options, for one run of the program.
extern bool locus_negative;  // the complementary locus (K < 0) as well
extern bool locus_damping_grid;  // lines of constant ζ and ωn

// The locus of work_system, built when an entry first needs it.
struct LocusData {
  bool built = false;
  bool negative = false;  // what it was built with
  LocusBranches positive;
  LocusBranches complementary;
  LocusLandmarks landmarks;
};
extern LocusData locus_data;
const LocusData& locus_data_ensure();
void locus_data_invalidate();

// The closed loop den + K·num of work_system with poles, zeros and gain, as the new
// current system: summary, name, history. False when its poles could not be found.
bool locus_closed_loop_adopt(double k);

// Enter on the plot's cursor: the gain whose closed loop is offered once the plot is
// left (text mode shows the summary).
extern double locus_pending_gain;
extern bool locus_adoption_pending;

// Entries of the screen.
void locus_plot();
void locus_landmarks_page();
void locus_closed_loop_page();
void locus_readout_cursor();
// The plot itself, on the graphics screen in use.
void locus_picture_draw();
