#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace pc {

// Pascal-era file I/O with {$I-} semantics: an operation that fails sets the result
// that io_result() gives (and clears); callers that did not ask stop with the run-time
// error via check_io(). While an error is pending (not yet taken by io_result) every
// further operation on the file does nothing, except that close still releases it.
// Text files end at the end of the host file or at a Ctrl-Z byte, as on DOS.

// Pascal run-time error codes used in messages.
constexpr int kIoFileNotFound = 2, kIoPathNotFound = 3, kIoAccessDenied = 5,
              kIoFileNotOpen = 103, kIoNotOpenForInput = 104, kIoNotOpenForOutput = 105,
              kIoInvalidNumber = 106, kIoReadPastEnd = 100, kIoDiskWrite = 101;

// What every file keeps besides its handle: the name it was assigned and the pending
// error, with the Pascal way of asking for it.
class PascalFileState {
 public:
  const std::string& name() const { return dos_name_; }
  // Result of the last failed operation since the previous call, then 0.
  int io_result();
  // The {$I+} form: a pending error stops the program with the run-time error report.
  void check_io();

 protected:
  void fail(int code);  // the first error stays until it is asked for
  // Not usable while an error is pending; a closed file fails with "not open".
  bool usable(std::FILE* fp);
  std::string dos_name_;
  int error_ = 0;
};

class TextFile : public PascalFileState {
 public:
  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  void assign(std::string_view dos_path);
  void reset();    // open for reading
  void rewrite();  // create or truncate for writing
  void append();   // open for writing at the end
  // Like rewrite, but what is written goes to a new file beside the target, and close
  // puts it in the target's place in one step once everything reached the disk. On any
  // error the target stays as it was and the new file is removed. A read-only target
  // is refused like DOS refuses to rewrite it.
  void rewrite_replacing();
  void close();
  void erase();  // delete the assigned file (closed first if open)
  bool is_open() const { return fp_ != nullptr; }

  bool eof();  // also true while an error is pending or the file is not open
  // SeekEof: skips blanks, tabs and line ends, then tells whether the end was reached.
  bool seek_eof();
  // readln into a text: the rest of the line (without line end), cut to capacity.
  std::string read_line(size_t capacity = 255);
  // Free-format numbers: blanks, tabs and line ends before the number are skipped;
  // decimal or scientific notation. A malformed number sets kIoInvalidNumber, yields 0,
  // and later reads do nothing until io_result() is asked.
  long read_integer();
  double read_real();
  void skip_line();  // readln without a variable

  void write(std::string_view text);
  void writeln(std::string_view text = {});

 private:
  bool usable_for_read();
  bool usable_for_write();
  int skip_blanks();  // returns the next character (not taken) or EOF
  int peek();         // the next character, EOF at the end (Ctrl-Z included)
  int take();
  bool read_token(std::string& token);  // a number's characters up to a delimiter
  void open(const char* mode, bool writing);
  bool close_stream();  // flushes (to the disk when replacing) and closes; false on error
  void finish_replacing();
  std::FILE* fp_ = nullptr;
  bool writing_ = false;
  // While rewrite_replacing is in effect: the host paths of the target and of the new file.
  std::string replace_target_, replace_temp_;
};

// Whole-file binary reading and writing.
class BinaryFile : public PascalFileState {
 public:
  BinaryFile() = default;
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  void assign(std::string_view dos_path);
  void reset();    // open for reading
  void rewrite();  // create or truncate
  void close();
  bool is_open() const { return fp_ != nullptr; }
  // blockread: reads up to count bytes, returns the number read (fewer at the end).
  size_t block_read(void* buffer, size_t count);
  size_t block_write(const void* buffer, size_t count);
  int64_t file_size();  // -1 when not open

 private:
  void open(const char* mode, bool writable);
  std::FILE* fp_ = nullptr;
  bool writable_ = false;
};

}  // namespace pc
