#pragma once
// What the test programs share: the system description they are given and the one
// format they write records in, which tests/e2e/lib.sh reads back.
//
// A system description: "s" or "z", then T=<sample time>, K=<root-locus gain>,
// p=<re>[:<im>] and z=<re>[:<im>] (a complex root brings its conjugate), and last
// name=<the rest>, e.g. "s K=1 p=-1" or "z T=0.1 p=0.5:0.2 name=Type three".
//
// A record: one line a field, "<prefix><field> <value>", numbers to full precision;
// root lists as re and im of all five places, coefficient lists in full.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../unit/test_systems.h"
#include "platform/process.h"
#include "system/history.h"
#include "system/system_record.h"
#include "tui/main_state.h"
#include "tui/screen_boxes.h"

namespace test_records {

[[noreturn]] inline void bad_description(const std::string& why) {
  pc::fatal_stop("test system description: " + why, 2);
}

inline Complex root_of(const std::string& text) {
  const size_t colon = text.find(':');
  Complex r{std::atof(text.substr(0, colon).c_str()), 0};
  if (colon != std::string::npos) r.im = std::atof(text.substr(colon + 1).c_str());
  return r;
}

inline void root_add(std::vector<Complex>& list, Complex r) {
  const size_t needed = r.im != 0 ? 2 : 1;
  if (list.size() + needed > static_cast<size_t>(RootList::size()))
    bad_description("more than five roots in a list");
  list.push_back(r);
  if (r.im != 0) list.push_back({r.re, -r.im});
}

// The record as the editors leave it (system_from_roots) and acceptance normalises it.
// Leaves it in work_system as well.
inline SystemRecord system_described(const std::string& description) {
  // The name is the rest of the description, blanks and all.
  const size_t name_at = description.find(" name=");
  std::istringstream in(description.substr(0, name_at));
  std::string kind, item;
  in >> kind;
  if (kind != "s" && kind != "z") bad_description("starts with s or z");
  std::vector<Complex> poles, zeros;
  double gain = 1, sample_time = 0;
  while (in >> item) {
    if (item.rfind("T=", 0) == 0) {
      sample_time = std::atof(item.c_str() + 2);
    } else if (item.rfind("K=", 0) == 0) {
      gain = std::atof(item.c_str() + 2);
    } else if (item.rfind("p=", 0) == 0) {
      root_add(poles, root_of(item.substr(2)));
    } else if (item.rfind("z=", 0) == 0) {
      root_add(zeros, root_of(item.substr(2)));
    } else {
      bad_description("unknown item " + item);
    }
  }
  work_system = system_from_roots(poles, zeros, gain, kind == "z", sample_time);
  if (name_at != std::string::npos) {
    work_system.name = description.substr(name_at + 6);
    work_system.name_column = static_cast<uint8_t>(centre_column(work_system.name.str()));
  }
  system_normalise();
  return work_system;
}

inline void roots_print(std::FILE* f, const std::string& name, const RootList& r) {
  std::fprintf(f, "%s", name.c_str());
  for (int i = 1; i <= RootList::size(); ++i) std::fprintf(f, " %.17g %.17g", r[i].re, r[i].im);
  std::fprintf(f, "\n");
}

inline void coeffs_print(std::FILE* f, const std::string& name, const CoeffList& c) {
  std::fprintf(f, "%s", name.c_str());
  for (double x : c) std::fprintf(f, " %.17g", x);
  std::fprintf(f, "\n");
}

inline void record_print(std::FILE* f, const std::string& p, const SystemRecord& s) {
  const char* q = p.c_str();
  std::fprintf(f, "%sdiscrete %d\n", q, s.discrete ? 1 : 0);
  std::fprintf(f, "%spole_count %d\n%szero_count %d\n", q, s.pole_count, q, s.zero_count);
  roots_print(f, p + "poles", s.poles);
  roots_print(f, p + "zeros", s.zeros);
  coeffs_print(f, p + "den", s.den);
  coeffs_print(f, p + "num", s.num);
  std::fprintf(f, "%sbode_gain %.17g\n%sroot_locus_gain %.17g\n", q, s.bode_gain, q,
               s.root_locus_gain);
  std::fprintf(f, "%serror_constant %.17g\n%ssample_time %.17g\n", q, s.error_constant, q,
               s.sample_time);
  std::fprintf(f, "%stype_number %d\n", q, s.type_number);
  std::fprintf(f, "%sname %s\n%sname_column %d\n", q, s.name.str().c_str(), q, s.name_column);
}

// The history and the navigation flags a screen leaves behind.
inline void session_print(std::FILE* f) {
  std::fprintf(f, "history_count %d\n", history_count);
  for (int k = 1; k <= history_count; ++k)
    record_print(f, "history" + std::to_string(k) + ".", history_slot(k));
  std::fprintf(f, "main_choice %d\nexit_requested %d\n", main_choice, exit_requested ? 1 : 0);
}

// The current system (no prefix), the session and what more a program adds into the
// file the test names in KOVAL_TEST_RECORD (none: nothing written).
inline void records_write(void (*more)(std::FILE*) = nullptr) {
  const char* path = std::getenv("KOVAL_TEST_RECORD");
  if (!path) return;
  std::FILE* f = std::fopen(path, "w");
  if (!f) pc::fatal_stop(std::string("cannot write ") + path, 2);
  record_print(f, "", current_system);
  session_print(f);
  if (more) more(f);
  std::fclose(f);
}

}  // namespace test_records
