#pragma once
#include <cstdint>
#include <string_view>

#include "lang/language.h"

// The language-file texts the screens show, named by what they say there, so that a
// screen reads text(TextB::time_range_prompt) rather than a slot number. The numbers
// are the slots of the language file (lang_a, lang_b).

enum class TextA : uint8_t {
  esc_back = 2,              // after "Esc" where Esc cancels an input
  poles_heading = 8,
  zeros_heading = 9,
  loop_panel_heading = 22,   // over the feedback screen's gains and system kind
  numerator_heading = 24,
  f10_main_menu = 26,        // after "F10"
  esc_menu = 27,             // after "Esc" on the standard key line, and after "F8"
  fractions_continued = 32,  // top of a further page of partial fractions
  table_heading = 33,        // over the time and value columns
  table_time_prompt = 34,    // asks for one more time of the table
  please_wait = 35,          // second line of the notice while points are computed
  sample_time_label = 37,    // the feedback screen's, " :" after it
  f10_plot = 49,             // after "F10" on a plot
  esc_close_box = 53,        // after "Esc" in an option box of the plot options
  continuous_system = 62,
  discrete_system = 63,
  ok_continue = 64,          // after the OK button
  esc_plot = 81,             // after "Esc" in the plot options: back to the plot
  discretize_hint_key = 104,  // the main menu's hint for a continuous system, its key part
  discretize_hint_end = 105,
  value_overflow = 107,      // in the table's value column: beyond the largest real
  name_prompt = 109,         // the name of a new system
};

enum class TextB : uint8_t {
  press_any_key = 10,
  loop_poles_prompt = 17,   // which plant poles move into the feedback path
  loop_zeros_prompt = 18,
  loop_adopt_question = 19,  // its "Y" and "N" are the 6th and 4th characters from the end
  loop_roots_failed = 20,   // the closed loop's poles could not be found
  system_kept = 21,         // after a refusal: the current system stays
  main_title = 25,
  zero_count_limit = 29,     // after the zero-count prompt
  numerator_next = 30,       // the coefficient editor's turn to the numerator
  input_menu_title = 34,
  quick_edit_keys = 43,      // the quick editor's key line
  expansion_unclear = 48,   // the expansion failed: a pole's multiplicity is unclear
  input_form_title = 49,     // the time screen's input signal form
  input_poles_prompt = 50,
  input_zeros_prompt = 51,
  input_is_step = 52,        // which input is applied: the unit step
  time_menu_title = 53,
  input_no_room = 54,        // after "5": no input added to five poles
  fractions_title = 55,      // of X(s)
  next_page = 56,
  formula_title = 57,
  table_title = 58,
  time_range_prompt = 59,
  not_a_number = 60,
  plot_title = 61,
  plot_computing = 62,       // first line of the notice while points are computed
  plot_header = 63,          // header of the plot window
  discretize_title = 64,
  sample_time_prompt = 65,
  adopt_discrete = 66,       // asks whether the discrete system becomes current
  plot_options_title = 67,
  loop_too_many_zeros = 94,  // the closed loop would not fit a system
  block_gain_zero = 95,     // Kh typed as 0
  fractions_title_discrete = 123,  // of X(z)/z
  not_a_step_response = 124,  // why a transform without a pole at z = 1 is not adopted
  input_is_typed = 130,      // which input is applied: the one typed in entry 1
  expansion_too_repeated = 131,  // the expansion failed: a pole repeated too often
  plot_undrawable = 132,     // no plot: times or values beyond what a plot holds
  expansion_overflow = 133,  // the expansion failed: its terms beyond the largest real
  discretize_hint = 153,     // the main menu's hint for a continuous system, its start
  block_gain_prompt = 154,  // exactly 40 characters: the value follows at column 43
  improper_transform = 156,
};

// The three-character symbols.
enum class TextV : uint8_t {
  root_locus_gain = 1,
  controller_gain = 2,
  feedback_gain = 3,
};

inline std::string_view text(TextA slot) { return lang_a[static_cast<int>(slot)].view(); }
inline std::string_view text(TextB slot) { return lang_b[static_cast<int>(slot)].view(); }
inline std::string_view text(TextV slot) { return lang_v[static_cast<int>(slot)].view(); }
