#include "system/system_file.h"

#include <string>

#include "platform/pascal_format.h"
#include "system/system_record.h"

namespace {

constexpr int kRealWidth = 23;       // sign, digit, point, 14 decimals, E, sign, 4 digits
constexpr size_t kNameChars = 20;    // the record's name capacity
constexpr size_t kDomainChars = 5;   // "FALSE" is the longest domain word
constexpr long kMaxRoots = 5;        // capacity of the root lists

std::string real_text(double x) { return pc::format_scientific(x, kRealWidth); }

void root_lines(pc::TextFile& f, const RootList& roots, int n) {
  for (int i = 1; i <= n; ++i) f.writeln(real_text(roots[i].re) + " " + real_text(roots[i].im));
}

void coeff_lines(pc::TextFile& f, const CoeffList& c, int degree) {
  for (int k = 0; k <= degree; ++k) f.writeln(real_text(c[k]));
}

// A text line of a system file never holds control characters; a binary file does.
bool plain_text(std::string_view s) {
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

// Free-format reading that also notices a file ending before a number it must hold:
// Pascal's read gives 0 without an error there, which would make a truncated file look
// like a valid one.
struct NumberReader {
  pc::TextFile& f;
  bool ended = false;

  bool at_end() {
    if (!ended && f.seek_eof()) ended = true;
    return ended;
  }
  double real() { return at_end() ? 0.0 : f.read_real(); }
  long integer() { return at_end() ? 0 : f.read_integer(); }
};

void read_roots(NumberReader& in, RootList& roots, int n) {
  for (int i = 1; i <= n; ++i) {
    roots[i].re = in.real();
    roots[i].im = in.real();
    in.f.skip_line();
  }
}

void read_coeffs(NumberReader& in, CoeffList& c, int degree) {
  for (int k = 0; k <= degree; ++k) {
    c[k] = in.real();
    in.f.skip_line();
  }
}

}  // namespace

void system_file_write(pc::TextFile& f) {
  const SystemRecord& s = work_system;
  f.writeln(s.name.view());
  f.writeln(s.discrete ? "TRUE" : "FALSE");
  f.writeln(pc::format_integer(s.pole_count) + " " + pc::format_integer(s.zero_count));
  root_lines(f, s.poles, s.pole_count);
  root_lines(f, s.zeros, s.zero_count);
  coeff_lines(f, s.den, s.pole_count);
  coeff_lines(f, s.num, s.zero_count);
  f.writeln(real_text(s.bode_gain) + " " + real_text(s.root_locus_gain) + " " +
            real_text(s.error_constant) + " " + real_text(s.sample_time));
  f.close();
}

void system_file_save(std::string_view file_name, bool& failed) {
  pc::TextFile f;
  f.assign(file_name.substr(0, kSystemFileNameChars));
  f.rewrite_replacing();
  system_file_write(f);
  failed = f.io_result() != 0;
}

void system_file_read(std::string_view file_name, bool& failed) {
  SystemRecord& s = work_system;
  pc::TextFile f;
  f.assign(file_name.substr(0, kSystemFileNameChars));
  f.reset();
  s.poles = RootList{};
  s.zeros = RootList{};
  s.den = CoeffList{};
  s.num = CoeffList{};

  NumberReader in{f};
  const std::string name = f.read_line(kNameChars);
  const std::string domain = f.read_line(kDomainChars);
  const long poles = in.integer();
  const long zeros = in.integer();
  f.skip_line();
  const bool counts_fit = poles >= 0 && poles <= kMaxRoots && zeros >= 0 && zeros <= kMaxRoots;
  bool complete = false;
  if (counts_fit && plain_text(name) && plain_text(domain)) {
    s.name = name;
    s.pole_count = static_cast<uint8_t>(poles);
    s.zero_count = static_cast<uint8_t>(zeros);
    read_roots(in, s.poles, s.pole_count);
    read_roots(in, s.zeros, s.zero_count);
    read_coeffs(in, s.den, s.pole_count);
    read_coeffs(in, s.num, s.zero_count);
    s.bode_gain = in.real();
    s.root_locus_gain = in.real();
    s.error_constant = in.real();
    s.sample_time = in.real();
    complete = !in.ended;
    f.skip_line();
    // Older files end with the type number; written files do not, and then 0 is read.
    s.type_number = static_cast<int16_t>(f.read_integer());
    s.discrete = domain == "TRUE";
    s.name_column = static_cast<uint8_t>(40 - s.name.length() / 2);
  }
  if (f.is_open()) f.close();
  failed = f.io_result() != 0 || !complete;
}
