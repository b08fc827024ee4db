// helpconv SOURCE OUTPUT: converts one UTF-8 help text into the code page 437 help
// file. Fragments named by @include are NAME.inc beside SOURCE. Problems are listed
// as file:line:column and leave no output behind, so a build never ships a half file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "help_source.h"

namespace fs = std::filesystem;

namespace {

std::optional<std::string> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool write_file(const fs::path& path, const std::string& bytes) {
  fs::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: helpconv SOURCE OUTPUT\n";
    return 2;
  }
  const fs::path source = argv[1];
  const fs::path output = argv[2];
  std::error_code ignored;
  fs::remove(output, ignored);  // a failed conversion must not leave an old file behind

  auto text = read_file(source);
  if (!text) {
    std::cerr << source.string() << ": cannot be read\n";
    return 1;
  }
  auto load_fragment = [&](const std::string& name) -> std::optional<helpconv::Fragment> {
    fs::path path = source.parent_path() / (name + ".inc");
    auto fragment = read_file(path);
    if (!fragment) return std::nullopt;
    return helpconv::Fragment{path.string(), std::move(*fragment)};
  };
  auto result = helpconv::convert(source.string(), *text, load_fragment);
  for (const auto& p : result.problems) std::cerr << helpconv::describe(p) << "\n";
  if (!result.ok()) return 1;
  if (!write_file(output, result.output)) {
    std::cerr << output.string() << ": cannot be written\n";
    return 1;
  }
  return 0;
}
