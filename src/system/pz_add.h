#pragma once
#include <cstdint>
#include <string_view>

#include "numeric/complex.h"
#include "platform/fixed_text.h"

// Adding poles, zeros and a gain factor to work_system (input entry 5, and the input
// signal of the time response): the poles and zeros to add are prepared first, then
// merged.

// Asks for the poles, zeros and the gain factor to add. Ends with edit_cancelled false
// when the user confirmed; cancelled, it prepares nothing (counts 0, factors 1.0).
void pz_add_form(RootList& add_poles, RootList& add_zeros, uint8_t pole_count, uint8_t& n_add,
                 uint8_t& m_add, double& rl_factor, double& bode_factor, bool& failed,
                 bool gain_form_flag, bool root_form_flag, bool skip_name, std::string_view title,
                 std::string_view pole_prompt, std::string_view zero_prompt, FixedText<20>& name,
                 uint8_t& name_column);
// The unit step: 1/s, or z/(z - 1) for a discrete system.
void step_factors(RootList& add_poles, RootList& add_zeros, uint8_t pole_count, uint8_t& n_add,
                  uint8_t& m_add, double& rl_factor, double& bode_factor, bool& failed,
                  bool discrete);
// Appends the prepared roots to work_system, rebuilds both polynomials and updates both
// gains (the Bode factor counts only for a continuous system with gain_form_flag).
void pz_merge(const RootList& add_poles, const RootList& add_zeros, uint8_t n_add, uint8_t m_add,
              double rl_factor, double bode_factor, bool gain_form_flag);
// Input-menu entry 5: the current system with further poles and zeros in work_system,
// edit_cancelled false when the user confirmed.
void pz_add_entry();

// Too many roots to add: the text and the limit on the next lines, then a key; failed.
void pz_limit_message(std::string_view text, int limit, bool& failed);

// The most poles and zeros a system may get by adding (as many as the form editors
// take), and the room of a root list.
constexpr int kMaxPolesAdded = 4;
constexpr int kMaxZerosAdded = 4;
constexpr int kRootListRoom = 5;
