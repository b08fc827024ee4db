// Preparing the roots to add without asking, and merging them into work_system.
#include <algorithm>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/pascal_format.h"
#include "system/pz_add.h"
#include "system/pz_rebuild.h"
#include "system/system_record.h"

namespace {

void any_key_wait() {
  if (pc::readkey() == 0) pc::readkey();  // an extended key comes as 0 and its scan code
}

}  // namespace

void pz_limit_message(std::string_view text, int limit, bool& failed) {
  failed = true;
  pc::writeln();
  pc::write(text);
  pc::write(pc::format_integer(limit));
  pc::writeln(" !");
  pc::writeln();
  pc::write(lang_b[10].view());
  any_key_wait();
}

void step_factors(RootList& add_poles, RootList& add_zeros, uint8_t pole_count, uint8_t& n_add,
                  uint8_t& m_add, double& rl_factor, double& bode_factor, bool& failed,
                  bool discrete) {
  add_poles = RootList{};
  add_zeros = RootList{};
  n_add = 1;
  m_add = discrete ? 1 : 0;
  failed = false;
  if (n_add + pole_count > kRootListRoom) {
    pz_limit_message(lang_b[9].view(), kRootListRoom, failed);
    return;
  }
  if (discrete) {
    add_poles[1] = {1.0, 0.0};  // z = 1; the zero stays at z = 0
    bode_factor = -1.0;         // not used: the Bode factor counts only for G(s)
  } else {
    bode_factor = 1.0;  // the pole stays at s = 0
  }
  rl_factor = 1.0;
}

void pz_merge(const RootList& add_poles, const RootList& add_zeros, uint8_t n_add, uint8_t m_add,
              double rl_factor, double bode_factor, bool gain_form_flag) {
  SystemRecord& s = work_system;
  const RootList old_poles = s.poles, old_zeros = s.zeros;
  s.poles = RootList{};
  s.zeros = RootList{};
  for (int p = 1; p <= s.pole_count; ++p) s.poles[p] = old_poles[p];
  for (int p = 1; p <= s.zero_count; ++p) s.zeros[p] = old_zeros[p];
  // The callers keep the counts within the room of the lists; past it nothing is added.
  for (int p = 1; p <= n_add && s.pole_count + p <= kRootListRoom; ++p)
    s.poles[s.pole_count + p] = add_poles[p];
  for (int p = 1; p <= m_add && s.zero_count + p <= kRootListRoom; ++p)
    s.zeros[s.zero_count + p] = add_zeros[p];
  s.pole_count = static_cast<uint8_t>(std::min(s.pole_count + n_add, kRootListRoom));
  s.zero_count = static_cast<uint8_t>(std::min(s.zero_count + m_add, kRootListRoom));

  const bool bode = gain_form_flag && !s.discrete;
  if (bode)
    s.bode_gain = static_cast<double>(static_cast<long double>(bode_factor) * s.bode_gain);
  else
    s.root_locus_gain =
        static_cast<double>(static_cast<long double>(rl_factor) * s.root_locus_gain);
  system_polynomials_rebuild(s, bode);
}

