// Choosing and reading the language file at start-up.
#include <cstdio>
#include <vector>

#include "lang/language.h"
#include "platform/data_files.h"
#include "platform/dos.h"
#include "platform/files.h"
#include "platform/frontend.h"
#include "platform/process.h"
#include "platform/text_cat.h"

namespace L = language_layout;

namespace {

// The first n characters of a UTF-8 argument (a character is never split).
std::string_view first_characters(std::string_view text, size_t n) {
  size_t i = 0;
  for (size_t count = 0; i < text.size() && count < n; ++count) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

bool file_opens(const std::string& dos_path) {
  pc::BinaryFile file;
  file.assign(dos_path);
  file.reset();
  if (file.io_result() != 0) return false;
  file.close();
  file.io_result();
  return true;
}

[[noreturn]] void stop_without_language_file() {
  // The lines go to the host's own output, so the screen is handed back first.
  pc::front_end().shutdown();
  std::fputs("Language file is not in present directory - Program aborted\n", stdout);
  std::fputs("Taal file is niet in de huidige directory - Programma verlaten\n", stdout);
  std::fputs("Sprachedatei ist nicht in diesem Verzeichnis - Programm verlassen\n", stdout);
  std::fflush(stdout);
  pc::exit_program(0);
}

}  // namespace

int country_code_get() { return pc::dos_country_code(); }

std::string_view language_file_for_country(int country_code) {
  switch (country_code) {
    case 31:  // Netherlands
    case 32:  // Belgium
      return "Nederlan.Txt";
    case 37:  // former East Germany
    case 43:  // Austria
    case 49:  // Germany
      return "Deutsch.Txt";
    default:
      return "English.Txt";
  }
}

std::string language_file_choose(std::string_view program_dir) {
  if (pc::param_count() == 1) {
    return data_file_path(program_dir, cat(first_characters(pc::param_str(1), 8), ".Txt"));
  }
  std::string default_name = data_file_path(program_dir, "DefLang.Txt");
  if (file_opens(default_name)) return default_name;
  return data_file_path(program_dir, language_file_for_country(country_code_get()));
}

void language_load(std::string_view program_dir) {
  std::string name = language_file_choose(program_dir);
  pc::BinaryFile file;
  file.assign(name);
  file.reset();
  if (file.io_result() != 0) stop_without_language_file();

  std::vector<char> buffer(L::kFileSize);
  size_t got = file.block_read(buffer.data(), buffer.size());
  if (int error = file.io_result()) pc::run_time_error(error, name);
  // The file is read as one record of the whole size: a shorter file is a read error.
  if (got < buffer.size()) pc::run_time_error(pc::kIoReadPastEnd, name);
  file.close();
  if (int error = file.io_result()) pc::run_time_error(error, name);

  language_distribute({buffer.data(), buffer.size()});
  date_text_make();
}

void date_text_make() { date_text = date_text_build(pc::dos_today()); }

