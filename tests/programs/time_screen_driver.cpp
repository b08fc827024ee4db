// Opens an analysis screen (the time response, or the one of KOVAL_TEST_ENTRY) on a
// system given in the environment, after the same
// start-up the program makes, and writes the current system to a file when the screen
// returns, so that the end-to-end tests can check both the screens and the result.
//   KOVAL_TEST_SYSTEM  "s" or "z", then T=<sample time>, K=<root-locus gain>,
//                      p=<re>[:<im>] and z=<re>[:<im>] (a complex root brings its
//                      conjugate), e.g. "s K=1 p=-1" or "z T=0.1 p=0.5"
//   KOVAL_TEST_RECORD  where the record is written (none: not written)
//   KOVAL_TEST_ENTRY   the main-menu entry of the screen: 2 (the default) or 4
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "numeric/roots.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/process.h"
#include "shell/startup.h"
#include "system/history.h"
#include "system/system_record.h"
#include "freqresp/freq_screen.h"
#include "timeresp/time_screen.h"
#include "tui/main_state.h"

namespace {

[[noreturn]] void bad_system(const std::string& why) {
  pc::fatal_stop("time_screen_driver: KOVAL_TEST_SYSTEM: " + why, 2);
}

Complex root_of(const std::string& text) {
  const size_t colon = text.find(':');
  Complex r{std::atof(text.substr(0, colon).c_str()), 0};
  if (colon != std::string::npos) r.im = std::atof(text.substr(colon + 1).c_str());
  return r;
}

void root_add(RootList& list, uint8_t& n, Complex r) {
  const int needed = r.im != 0 ? 2 : 1;
  if (n + needed > RootList::size()) bad_system("more than five roots in a list");
  list[++n] = r;
  if (r.im != 0) list[++n] = {r.re, -r.im};
}

// The record as the editors leave it: sorted roots, monic den, num = K times the monic
// zero product, the Bode gain from the lowest coefficients.
SystemRecord system_parse(const std::string& description) {
  std::istringstream in(description);
  std::string kind, item;
  in >> kind;
  if (kind != "s" && kind != "z") bad_system("starts with s or z");
  SystemRecord s;
  s.discrete = kind == "z";
  while (in >> item) {
    if (item.rfind("T=", 0) == 0) {
      s.sample_time = std::atof(item.c_str() + 2);
    } else if (item.rfind("K=", 0) == 0) {
      s.root_locus_gain = std::atof(item.c_str() + 2);
    } else if (item.rfind("p=", 0) == 0) {
      root_add(s.poles, s.pole_count, root_of(item.substr(2)));
    } else if (item.rfind("z=", 0) == 0) {
      root_add(s.zeros, s.zero_count, root_of(item.substr(2)));
    } else {
      bad_system("unknown item " + item);
    }
  }
  roots_sort(s.poles);
  roots_sort(s.zeros);
  poly_from_roots(s.poles, s.pole_count, s.den);
  poly_from_roots(s.zeros, s.zero_count, s.num);
  for (double& c : s.num) c *= s.root_locus_gain;
  int i = 0, j = 0;
  while (i < 5 && s.num[i] == 0) ++i;
  while (j < 5 && s.den[j] == 0) ++j;
  s.bode_gain = s.num[i] / s.den[j];
  return s;
}

void record_write(const char* path) {
  FILE* f = std::fopen(path, "w");
  if (!f) pc::fatal_stop(std::string("time_screen_driver: cannot write ") + path, 2);
  const SystemRecord& s = current_system;
  std::fprintf(f, "discrete %d\nsample_time %.6f\n", s.discrete ? 1 : 0, s.sample_time);
  std::fprintf(f, "poles %d", s.pole_count);
  for (int k = 1; k <= s.pole_count; ++k) std::fprintf(f, " %.4f:%.4f", s.poles[k].re, s.poles[k].im);
  std::fprintf(f, "\nzeros %d", s.zero_count);
  for (int k = 1; k <= s.zero_count; ++k) std::fprintf(f, " %.4f:%.4f", s.zeros[k].re, s.zeros[k].im);
  std::fprintf(f, "\nden");
  for (double c : s.den) std::fprintf(f, " %.4f", c);
  std::fprintf(f, "\nnum");
  for (double c : s.num) std::fprintf(f, " %.4f", c);
  std::fprintf(f, "\nbode_gain %.4f\nroot_locus_gain %.4f\n", s.bode_gain, s.root_locus_gain);
  std::fprintf(f, "name %s\nhistory %d\nmain_choice %d\nexit %d\n", s.name.str().c_str(),
               history_count, main_choice, exit_requested ? 1 : 0);
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  screen_program_start();
  const char* description = std::getenv("KOVAL_TEST_SYSTEM");
  if (!description) bad_system("not set");
  current_system = system_parse(description);
  work_system = current_system;
  system_normalise();
  current_system = work_system;
  const char* entry = std::getenv("KOVAL_TEST_ENTRY");
  main_choice = static_cast<uint8_t>(entry ? std::atoi(entry) : 2);
  if (main_choice == 4) {
    freq_screen();
  } else {
    main_choice = 2;
    time_screen();
  }
  if (const char* path = std::getenv("KOVAL_TEST_RECORD")) record_write(path);
  pc::exit_program(0);
}
