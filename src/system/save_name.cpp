#include "system/save_name.h"

#include "platform/ascii.h"

namespace {

constexpr std::string_view kNotInNames = "/\\*?\"<>|:";
constexpr size_t kMaxHostName = 255;  // bytes in one host file name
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
  return name.size() <= kMaxHostName ? name : std::string();
}
