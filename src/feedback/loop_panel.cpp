/*
 * Writes the text half of the screen below the diagram at fixed screen positions, independent of
 * the diagram's origin. loop_roots_draw and loop_panel_draw lay out everything once; the two panel
 * show functions then rewrite only the plant gain and Kh as the inputs change them. Headings
 * switch to the bright colour and values to the normal one, so each helper sets its colour before
 * writing.
 */
#include "feedback/loop_panel.h"

#include <cmath>

#include "lang/text_slots.h"
#include "platform/console.h"
#include "platform/text_cat.h"
#include "tui/number_output.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kHeadingRow = 12, kPoleCol = 3, kZeroCol = 28;
constexpr int kPolesHeadingCol = 13, kZerosHeadingCol = 35, kPanelCol = 58;
constexpr int kPlantGainRow = 13, kKindRow = 17, kSampleLabelCol = 57, kSampleLabelRow = 18;
constexpr int kSampleValueCol = 69, kSampleValueRow = 19;
constexpr int kPromptCol = 3;

void heading(int col, int row, std::string_view text) {
  pc::gotoxy(col, row);
  color_bright();
  pc::write(text);
}

// Width 8 with 4 decimals is also what the feedback screen uses when it reads a gain at this
// column, so the input field lies exactly over the shown value.
void panel_value(int row, double x) {
  pc::gotoxy(kPanelValueCol, row);
  color_normal();
  real_write(x, 8, 4, true);
}

}  // namespace

std::string loop_root_text(char letter, int index, Complex root, bool polar) {
  std::string text = cat(std::string(1, letter), std::to_string(index), " = ");
  if (polar) {
    Complex p;
    cx_to_polar(root, p);
    // The sign is written separately and the angle as its absolute value; an angle of zero gets
    // "+".
    return cat(text, real_write_text(p.re, 6, 3, false), "<", p.im < 0 ? "-" : "+",
               real_write_text(std::fabs(p.im), 6, 3, false), " rad");
  }
  text += real_write_text(root.re, 7, 3, true);
  // A real root gets no imaginary part at all. For -2 the sign goes into " - j" and the number is
  // negated to 2.000.
  if (root.im < 0) text = cat(text, " - j", real_write_text(-root.im, 6, 3, false));
  if (root.im > 0) text = cat(text, " + j", real_write_text(root.im, 6, 3, false));
  return text;
}

void loop_roots_draw(const SystemRecord& plant, bool polar) {
  heading(kPolesHeadingCol, kHeadingRow, text(TextA::poles_heading));
  heading(kZerosHeadingCol, kHeadingRow, text(TextA::zeros_heading));
  color_normal();
  for (int i = 1; i <= plant.pole_count; ++i) {
    pc::gotoxy(kPoleCol, kHeadingRow + i);
    pc::write(loop_root_text('P', i, plant.poles[i], polar));
  }
  // Zeros start 25 columns after the poles. A root text whose numbers keep to their widths takes
  // at most 23 characters (polar: 5 + 6 + 2 + 6 + 4), so the columns stay apart.
  for (int i = 1; i <= plant.zero_count; ++i) {
    pc::gotoxy(kZeroCol, kHeadingRow + i);
    pc::write(loop_root_text('Z', i, plant.zeros[i], polar));
  }
}

void loop_panel_draw(const SystemRecord& plant, bool bode_form, double plant_gain,
                     double block_gain) {
  heading(kPanelCol, kHeadingRow, text(TextA::loop_panel_heading));
  // Labels start at column 58 and values at 64, which leaves six characters for a label including
  // its "=".
  heading(kPanelCol, kPlantGainRow,
          bode_form ? std::string("K   = ") : cat(text(TextV::root_locus_gain), " = "));
  panel_value(kPlantGainRow, plant_gain);
  heading(kPanelCol, kFeedbackGainRow, cat(text(TextV::feedback_gain), " = "));
  panel_value(kFeedbackGainRow, 1.0);
  heading(kPanelCol, kControllerGainRow,
          cat(text(TextV::controller_gain), "  = "));
  panel_value(kControllerGainRow, 1.0);
  color_bright();
  if (plant.discrete) {
    heading(kPanelCol, kKindRow, text(TextA::discrete_system));
    heading(kSampleLabelCol, kSampleLabelRow, cat(text(TextA::sample_time_label), " :"));
    pc::gotoxy(kSampleValueCol, kSampleValueRow);
    color_normal();
    // Six characters of time and five of unit fill columns 69 to 79.
    pc::write(cat(fixed_text(plant.sample_time, 6, 4), " sec."));
  } else {
    heading(kPanelCol, kKindRow, text(TextA::continuous_system));
  }
  heading(kPromptCol, kPoleSelectionRow, text(TextB::loop_poles_prompt));
  heading(kPromptCol, kZeroSelectionRow, text(TextB::loop_zeros_prompt));
  heading(kPromptCol, kBlockGainRow, text(TextB::block_gain_prompt));
  color_normal();
  // Written straight after the prompt without positioning, whereas panel_block_gain_show goes to
  // column 43; the two coincide when the prompt is 40 characters long (3 + 40 = 43).
  real_write(block_gain, 8, 4, true);
}

void panel_plant_gain_show(double gain) { panel_value(kPlantGainRow, gain); }

void panel_block_gain_show(double gain) {
  pc::gotoxy(kBlockGainCol, kBlockGainRow);
  color_normal();
  real_write(gain, 8, 4, true);
}
