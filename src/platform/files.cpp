#include "platform/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <climits>
#include <charconv>
#include <cmath>

#include "platform/dos.h"
#include "platform/file_open.h"
#include "platform/process.h"

namespace pc {
namespace {

constexpr int kCtrlZ = 0x1A;           // DOS end-of-file mark in text files
constexpr size_t kMaxNumberChars = 255;  // a Pascal string holds no longer number

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Pascal integer syntax: optional sign, then decimal digits or '$' and hex digits.
bool parse_integer(const std::string& s, long& out) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == s.size()) return false;
  // Parse the magnitude unsigned, so that the most negative value fits too.
  unsigned long magnitude = 0;
  auto [end, ec] = std::from_chars(s.data() + i, s.data() + s.size(), magnitude, base);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  constexpr unsigned long kMaxPositive = static_cast<unsigned long>(LONG_MAX);
  if (magnitude > kMaxPositive + (negative ? 1 : 0)) return false;
  out = negative ? static_cast<long>(0 - magnitude) : static_cast<long>(magnitude);
  return true;
}

// Pascal real syntax: optional sign, digits with an optional point and fraction (at
// least one digit in all), optional exponent E or e, optional sign and digits.
bool real_syntax_ok(const std::string& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

bool parse_real(const std::string& s, double& out) {
  if (!real_syntax_ok(s)) return false;
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);  // from_chars takes no '+'
  const char* last = s.data() + s.size();
  auto [end, ec] = std::from_chars(first, last, out);
  if (ec == std::errc()) return true;
  // Out of range of a double: too large is not a number we can hold, too small is 0.
  long double wide = 0;
  auto r = std::from_chars(first, last, wide);
  if (r.ec == std::errc()) {
    if (std::fabs(wide) > DBL_MAX) return false;
    out = static_cast<double>(wide);
    return true;
  }
  size_t e = s.find_first_of("eE");
  bool tiny = e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-';
  if (!tiny) return false;
  out = s[0] == '-' ? -0.0 : 0.0;
  return true;
}

}  // namespace

TextFile::~TextFile() {
  if (fp_ == nullptr) return;
  // A file never closed is not complete: the replaced target stays as it was.
  if (!replace_temp_.empty()) fail(kIoDiskWrite);
  std::fclose(fp_);
  fp_ = nullptr;
  finish_replacing();
}

void TextFile::assign(std::string_view dos_path) {
  if (fp_ != nullptr) close();
  dos_name_ = std::string(dos_path);
}

void TextFile::open(const char* mode, bool writing) {
  if (error_ != 0) return;
  if (fp_ != nullptr) close();  // reopening a file closes it first, as Pascal does
  int code = 0;
  fp_ = open_host_file(dos_name_, mode, code);
  if (fp_ == nullptr) {
    fail(code);
    return;
  }
  writing_ = writing;
}

void TextFile::reset() { open("rb", false); }
void TextFile::rewrite() { open("wb", true); }

void TextFile::append() {
  // The file must exist; a Ctrl-Z at its end is overwritten by what follows.
  open("r+b", true);
  if (fp_ == nullptr) return;
  if (std::fseek(fp_, -1, SEEK_END) == 0) {
    int last = std::fgetc(fp_);
    std::fseek(fp_, last == kCtrlZ ? -1 : 0, SEEK_END);
  } else {
    std::fseek(fp_, 0, SEEK_END);  // empty file
  }
}

void TextFile::close() {
  if (fp_ == nullptr) {
    fail(kIoFileNotOpen);
    return;
  }
  // Released even while an error is pending, so no handle is lost.
  bool ok = close_stream();
  if (!ok && writing_) fail(kIoDiskWrite);
  writing_ = false;
  finish_replacing();
}

void TextFile::erase() {
  if (error_ != 0) return;
  if (fp_ != nullptr) close();
  std::string host = host_path(dos_name_);
  struct stat st {};
  if (host.empty()) {
    fail(kIoFileNotFound);
  } else if (lstat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    fail(kIoAccessDenied);  // DOS erases files only
  } else if (unlink(host.c_str()) != 0) {
    fail(dos_error_for(errno, host));
  }
}

int PascalFileState::io_result() {
  int r = error_;
  error_ = 0;
  return r;
}

void PascalFileState::check_io() {
  if (error_ != 0) run_time_error(io_result(), dos_name_);
}

void PascalFileState::fail(int code) {
  if (error_ == 0) error_ = code;
}

bool PascalFileState::usable(std::FILE* fp) {
  if (error_ != 0) return false;
  if (fp == nullptr) {
    fail(kIoFileNotOpen);
    return false;
  }
  return true;
}

bool TextFile::usable_for_read() {
  if (!usable(fp_)) return false;
  if (writing_) {
    fail(kIoNotOpenForInput);
    return false;
  }
  return true;
}

bool TextFile::usable_for_write() {
  if (!usable(fp_)) return false;
  if (!writing_) {
    fail(kIoNotOpenForOutput);
    return false;
  }
  return true;
}

int TextFile::peek() {
  int c = std::getc(fp_);
  if (c == EOF) {
    if (std::ferror(fp_)) fail(kIoReadPastEnd);
    return EOF;
  }
  std::ungetc(c, fp_);
  return c == kCtrlZ ? EOF : c;
}

int TextFile::take() {
  int c = peek();
  if (c != EOF) std::getc(fp_);
  return c;
}

int TextFile::skip_blanks() {
  int c;
  while ((c = peek()) != EOF && is_blank(c)) take();
  return c;
}

bool TextFile::seek_eof() {
  if (!usable_for_read()) return true;
  return skip_blanks() == EOF;
}

bool TextFile::eof() {
  if (error_ != 0 || fp_ == nullptr || writing_) {
    usable_for_read();  // notes why, when no error is pending yet
    return true;
  }
  return peek() == EOF;
}

std::string TextFile::read_line(size_t capacity) {
  std::string line;
  if (!usable_for_read()) return line;
  int c;
  while ((c = peek()) != EOF && c != '\r' && c != '\n') {
    take();
    if (line.size() < capacity) line += static_cast<char>(c);
  }
  skip_line();
  return line;
}

void TextFile::skip_line() {
  if (!usable_for_read()) return;
  int c;
  while ((c = take()) != EOF) {
    if (c == '\n') return;
    if (c == '\r') {  // CR LF, or a lone CR
      if (peek() == '\n') take();
      return;
    }
  }
}

bool TextFile::read_token(std::string& token) {
  token.clear();
  bool too_long = false;
  int c;
  while ((c = peek()) != EOF && !is_blank(c)) {
    take();
    if (token.size() < kMaxNumberChars) {
      token += static_cast<char>(c);
    } else {
      too_long = true;
    }
  }
  return !too_long;
}

long TextFile::read_integer() {
  if (!usable_for_read() || skip_blanks() == EOF) return 0;  // at the end: 0, no error
  std::string token;
  long value = 0;
  if (!read_token(token) || !parse_integer(token, value)) {
    fail(kIoInvalidNumber);
    return 0;
  }
  return value;
}

double TextFile::read_real() {
  if (!usable_for_read() || skip_blanks() == EOF) return 0;
  std::string token;
  double value = 0;
  if (!read_token(token) || !parse_real(token, value)) {
    fail(kIoInvalidNumber);
    return 0;
  }
  return value;
}

void TextFile::write(std::string_view text) {
  if (!usable_for_write() || text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), fp_) != text.size()) fail(kIoDiskWrite);
}

void TextFile::writeln(std::string_view text) {
  write(text);
  write("\r\n");  // DOS line end
}

}  // namespace pc
