#include "feedback/feedback_screen.h"

#include <string>

#include "feedback/closed_loop.h"
#include "feedback/loop_diagram.h"
#include "feedback/loop_panel.h"
#include "feedback/root_select.h"
#include "kit/system_adopt.h"
#include "lang/text_slots.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "system/root_failure.h"
#include "system/system_record.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menu_draw.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/number_output.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kDiagramCol = 3, kDiagramRow = 1;
constexpr int kQuestionRow = 24;
constexpr int kYesSlot = 8, kNoSlot = 9;
constexpr int kYesFromEnd = 6, kNoFromEnd = 4;  // the answer letters of the question
// The message box when the loop cannot be closed: a frame over these, the text inside.
constexpr int kBoxLeft = 2, kBoxTop = 15, kBoxRight = 78, kBoxBottom = 20;

// The screen's state for one visit.
struct Visit {
  SystemRecord plant;
  bool bode_form = false;
  double plant_gain = 1;  // the plant's gain in the form the screen shows
  LoopSettings loop;
};

// The plant gain as the forward path carries it: the plant's own gain divided by the
// Kh of the moment, never divided again by an earlier one (the display only; the
// closed loop takes Kh from the settings).
void plant_gain_update(const Visit& v) {
  const double shown = v.plant_gain / v.loop.feedback_block_gain;
  panel_plant_gain_show(shown);
  loop_plant_gain_show(shown, 3);
}

void block_gain_update(const Visit& v) {
  panel_block_gain_show(v.loop.feedback_block_gain);
  loop_block_gain_show(v.loop.feedback_block_gain);
  plant_gain_update(v);
}

void screen_draw(const Visit& v) {
  color_bright();
  loop_diagram_draw(kDiagramCol, kDiagramRow);
  loop_roots_draw(v.plant, root_form_flag);
  RootsMoved none{};
  loop_pole_names_draw(v.plant.pole_count, none);
  loop_zero_names_draw(v.plant.zero_count, none);
  loop_labels_draw(v.bode_form);
  loop_plant_gain_show(v.plant_gain, 2);
  loop_panel_draw(v.plant, v.bode_form, v.plant_gain, v.loop.feedback_block_gain);
  cursor_on();
}

double gain_read(int row, double default_value) {
  pc::gotoxy(kPanelValueCol, row);
  return static_cast<double>(real_read_mouse(8, 4, default_value));
}

// Kh divides the forward path, so 0 is refused with a note and read again.
double block_gain_read(double default_value) {
  for (;;) {
    pc::gotoxy(kBlockGainCol, kBlockGainRow);
    const double kh = static_cast<double>(real_read_mouse(8, 4, default_value));
    if (edit_cancelled || kh != 0) {
      pc::gotoxy(1, kQuestionRow);
      pc::clreol();
      return kh;
    }
    pc::gotoxy(1, kQuestionRow);
    color_bright();
    pc::write(text(TextB::block_gain_zero).substr(0, 79));
    color_normal();
  }
}

// Steps through the inputs; false when one of them was cancelled.
bool inputs_read(Visit& v) {
  const bool discrete = v.plant.discrete;
  v.loop.feedback_gain = gain_read(kFeedbackGainRow, 1.0);
  if (edit_cancelled) return false;
  loop_feedback_gain_show(v.loop.feedback_gain);
  v.loop.controller_gain = gain_read(kControllerGainRow, 1.0);
  if (edit_cancelled) return false;
  loop_controller_gain_show(v.loop.controller_gain);

  v.loop.poles_moved =
      root_select(kSelectionCol, kPoleSelectionRow, v.plant.poles, v.plant.pole_count);
  if (edit_cancelled) return false;
  loop_pole_names_draw(v.plant.pole_count, v.loop.poles_moved);
  if (discrete) {
    // The moved poles' factors keep their static gain in the feedback path.
    v.loop.feedback_block_gain *=
        moved_static_factor(v.plant.poles, v.plant.pole_count, v.loop.poles_moved);
    block_gain_update(v);
  }
  v.loop.zeros_moved =
      root_select(kSelectionCol, kZeroSelectionRow, v.plant.zeros, v.plant.zero_count);
  if (edit_cancelled) return false;
  loop_zero_names_draw(v.plant.zero_count, v.loop.zeros_moved);
  if (discrete) {
    v.loop.feedback_block_gain /=
        moved_static_factor(v.plant.zeros, v.plant.zero_count, v.loop.zeros_moved);
    block_gain_update(v);
  }
  v.loop.feedback_block_gain = block_gain_read(v.loop.feedback_block_gain);
  if (edit_cancelled) return false;
  block_gain_update(v);
  return true;
}

bool closing_confirmed() {
  const std::string_view question = text(TextB::loop_adopt_question);
  pc::gotoxy(1, kQuestionRow);
  color_title();
  pc::write(question);
  const int end = static_cast<int>(question.size());
  click_zone_set(kYesSlot, end - kYesFromEnd + 1, kQuestionRow, 1,
                 ZoneKey{'Y', pc::key_for_char('Y').scan});
  click_zone_set(kNoSlot, end - kNoFromEnd + 1, kQuestionRow, 1,
                 ZoneKey{'N', pc::key_for_char('N').scan});
  const bool yes = choice_read_mouse("YesNo");
  color_bright();
  return yes && !edit_cancelled;
}

// The framed message of a loop that cannot be closed; waits for a key.
void refusal_box(TextB first_text) {
  color_title();
  box_frame_draw(kBoxLeft, kBoxTop, kBoxRight, kBoxBottom, kSingleFrame);
  pc::window(kBoxLeft + 1, kBoxTop + 1, kBoxRight - 1, kBoxBottom - 1);
  pc::clrscr();
  const size_t width = kBoxRight - kBoxLeft - 1;
  pc::write(text(first_text).substr(0, width));
  pc::gotoxy(1, 3);
  pc::write(text(TextB::system_kept).substr(0, width));
  pc::gotoxy(1, 4);
  // The window's last cell would scroll the box.
  pc::write(text(TextB::press_any_key).substr(0, width - 1));
  if (pc::readkey() == 0) pc::readkey();
  pc::window(1, 1, 80, 25);
  color_bright();
}

void loop_close(const Visit& v) {
  const ClosedLoop closed = closed_loop_compute(v.plant, v.loop, v.bode_form);
  if (closed.outcome == LoopOutcome::roots_failed) {
    root_failure_box();
    analysis_failed = true;
    refusal_box(TextB::loop_roots_failed);
    return;
  }
  if (closed.outcome == LoopOutcome::too_many_zeros) {
    refusal_box(TextB::loop_too_many_zeros);
    return;
  }
  if (!key_line_mode) {
    pc::gotoxy(1, kQuestionRow);
    pc::clreol();
    key_line_standard();
    wait_enter();
  }
  // Shown, named and made the current system here, so the main loop has nothing left
  // to adopt.
  work_system = closed.system;
  system_adopt_named();
}

void screen_leave() {
  esc_cancels = false;
  cursor_off();
  click_zones_clear();
  help_forget();
}

}  // namespace

void feedback_screen() {
  direct_entry = false;
  adopt_saved_system = false;
  analysis_failed = false;
  help_topic = "FEEDBHLP";
  help_enabled = true;
  esc_cancels = true;

  // Zones of the screen before (the main menu's Enter button) must not answer here.
  click_zones_clear();
  Visit v;
  v.plant = work_system;
  // A discrete system is always shown in the root-locus form here.
  v.bode_form = gain_form_flag && !v.plant.discrete;
  v.plant_gain = v.bode_form ? v.plant.bode_gain : v.plant.root_locus_gain;
  screen_draw(v);
  if (inputs_read(v) && closing_confirmed()) loop_close(v);
  screen_leave();
}
