#pragma once
#include <cstdint>

#include "numeric/complex.h"
#include "system/fixed_text.h"

// Adding poles, zeros and a gain factor to work_system (input entry 5, and the input
// signal of the time response).
void pz_add_form(RootList& add_poles, RootList& add_zeros, uint8_t pole_count, uint8_t& n_add,
                 uint8_t& m_add, double& rl_factor, double& bode_factor, bool& failed,
                 bool gain_form_flag, bool root_form_flag, bool skip_name, const char* title,
                 const char* pole_prompt, const char* zero_prompt, FixedText<20>& name,
                 uint8_t& name_column);
// The unit step: 1/s, or z/(z - 1) for a discrete system.
void step_factors(RootList& add_poles, RootList& add_zeros, uint8_t pole_count, uint8_t& n_add,
                  uint8_t& m_add, double& rl_factor, double& bode_factor, bool& failed,
                  bool discrete);
void pz_merge(const RootList& add_poles, const RootList& add_zeros, uint8_t n_add, uint8_t m_add,
              double rl_factor, double bode_factor, bool gain_form_flag);
// Input-menu entry 5.
void pz_add_entry();
