// The input menu after the program's own start-up, on its own: the end-to-end tests
// type into it and read back what it left in the records, which KOVAL_PROBE_OUT names.
// KOVAL_PROBE_FLAGS may hold "polar" (roots as modulus and angle) and "rl" (the gain
// typed as the root-locus gain).
#include <cstdio>
#include <string>

#include "platform/dos.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "shell/startup.h"
#include "system/history.h"
#include "system/input_menu.h"
#include "system/system_record.h"
#include "tui/main_state.h"
#include "tui/system_dir.h"

namespace {

void roots_print(std::FILE* f, const char* name, const RootList& r) {
  std::fprintf(f, "%s", name);
  for (int i = 1; i <= RootList::size(); ++i) std::fprintf(f, " %.17g %.17g", r[i].re, r[i].im);
  std::fprintf(f, "\n");
}

void coeffs_print(std::FILE* f, const char* name, const CoeffList& c) {
  std::fprintf(f, "%s", name);
  for (double x : c) std::fprintf(f, " %.17g", x);
  std::fprintf(f, "\n");
}

void record_print(std::FILE* f, const char* prefix, const SystemRecord& s) {
  const std::string p(prefix);
  std::fprintf(f, "%sdiscrete %d\n", prefix, s.discrete ? 1 : 0);
  std::fprintf(f, "%spole_count %d\n%szero_count %d\n", prefix, s.pole_count, prefix, s.zero_count);
  roots_print(f, (p + "poles").c_str(), s.poles);
  roots_print(f, (p + "zeros").c_str(), s.zeros);
  coeffs_print(f, (p + "den").c_str(), s.den);
  coeffs_print(f, (p + "num").c_str(), s.num);
  std::fprintf(f, "%sbode_gain %.17g\n%sroot_locus_gain %.17g\n", prefix, s.bode_gain, prefix,
               s.root_locus_gain);
  std::fprintf(f, "%serror_constant %.17g\n%ssample_time %.17g\n", prefix, s.error_constant,
               prefix, s.sample_time);
  std::fprintf(f, "%stype_number %d\n", prefix, s.type_number);
  std::fprintf(f, "%sname %s\n%sname_column %d\n", prefix, s.name.str().c_str(), prefix,
               s.name_column);
}

void records_write() {
  const std::string path = pc::setting_or("KOVAL_PROBE_OUT", "record.txt");
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return;
  record_print(f, "", current_system);
  std::fprintf(f, "history_count %d\n", history_count);
  for (int k = 1; k <= history_count; ++k) {
    const std::string prefix = "history" + std::to_string(k) + ".";
    record_print(f, prefix.c_str(), history_slot(k));
  }
  std::fprintf(f, "exit_requested %d\n", exit_requested ? 1 : 0);
  std::fprintf(f, "working_dir %s\n", pc::dos_current_dir().c_str());
  std::fprintf(f, "system_dir %s\n", system_dir.str().c_str());
  std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  screen_program_start();
  const std::string flags = pc::setting_or("KOVAL_PROBE_FLAGS", "");
  root_form_flag = flags.find("polar") != std::string::npos;
  gain_form_flag = flags.find("rl") == std::string::npos;
  input_menu();
  records_write();
  pc::exit_program(0);
}
