#pragma once
#include <string>
#include <string_view>

// Joins texts into one string. Messages are built this way rather than with a chain of
// operator+ on literals, which g++ 12 at -O3 misreads as an overlapping copy.
template <class... Parts>
std::string cat(const Parts&... parts) {
  std::string out;
  ((out += std::string_view(parts)), ...);
  return out;
}
