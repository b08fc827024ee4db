// langc: compiles a readable language source into the binary language file that the
// program loads at start-up.
//   langc SOURCE.lng OUTPUT.Txt
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "lang/language_compiler.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: langc SOURCE.lng OUTPUT.Txt\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();

  LanguageCompilation result = compile_language(text.str(), argv[1]);
  for (const LanguageDiagnostic& d : result.errors) std::cerr << d.text() << "\n";
  if (!result.ok()) {
    std::cerr << argv[1] << ": " << result.errors.size() << " error(s); "
              << argv[2] << " was not written\n";
    return 1;
  }

  // Written beside the target and renamed, so a failed write never leaves half a file.
  std::string temp = std::string(argv[2]) + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()));
    if (!out.flush()) {
      std::cerr << temp << ": cannot be written\n";
      std::remove(temp.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, argv[2], ec);
  if (ec) {
    std::cerr << argv[2] << ": " << ec.message() << "\n";
    std::remove(temp.c_str());
    return 1;
  }
  return 0;
}
