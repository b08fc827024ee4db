#pragma once
#include <cstdint>

namespace pc {

// Milliseconds since the program started, from the front end's clock (real time for
// interactive front ends, a virtual clock for the headless one).
uint64_t now_ms();

}  // namespace pc
