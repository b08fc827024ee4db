#include "system/save_name.h"

#include "platform/ascii.h"
#include "system/system_file.h"

namespace {

constexpr std::string_view kNotInNames = "/\\*?\"<>|:";
constexpr std::string_view kExtension = ".DFL";

bool storable(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u != 0x7F && kNotInNames.find(c) == std::string_view::npos;
}

}  // namespace

std::string save_name_from(std::string_view typed) {
  if (typed.empty() || typed.front() == '.' || typed.find("..") != std::string_view::npos)
    return {};
  std::string name;
  for (char c : typed) {
    if (!storable(c)) return {};
    name += pc::ascii_upper(c);
  }
  name += kExtension;
  // Cut short, the name would lose its extension: the file would not be listed.
  return name.size() <= kSystemFileNameChars ? name : std::string();
}
