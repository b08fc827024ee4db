#pragma once
#include <string>

#include "numeric/complex.h"
#include "system/system_record.h"

// What the feedback screen shows under the diagram: the plant's poles and zeros, the
// right panel of gains, system kind and sampling time, and the three prompts.

// "P1 = " and the root, rectangular ("-1.000 + j 2.000") or polar ("2.236<+2.034 rad").
std::string loop_root_text(char letter, int index, Complex root, bool polar);

// Headings, pole i on row 12 + i from column 3, zero i from column 28.
void loop_roots_draw(const SystemRecord& plant, bool polar);

// The panel from (58, 12) with the plant gain under its label (the gain form's or the
// root-locus symbol) and both loop gains at 1; then the prompts on rows 21 to 23.
void loop_panel_draw(const SystemRecord& plant, bool bode_form, double plant_gain,
                     double block_gain);

// The panel's values where they are read: plant gain (64, 13), feedback gain (64, 14),
// controller gain (64, 15), and Kh after its prompt (43, 23).
void panel_plant_gain_show(double gain);
void panel_block_gain_show(double gain);
constexpr int kPanelValueCol = 64, kFeedbackGainRow = 14, kControllerGainRow = 15;
constexpr int kSelectionCol = 35, kPoleSelectionRow = 21, kZeroSelectionRow = 22;
constexpr int kBlockGainCol = 43, kBlockGainRow = 23;
