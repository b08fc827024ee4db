#pragma once
#include <memory>
#include <string>

#include "platform/frontend.h"

namespace pc {

// The front end for tests: a key script drives the program, a virtual clock makes
// every delay instant, and dumps write the screen as text, attributes and PNG.
// Exit statuses: 2 the script cannot be read or parsed, 3 an expect failed, 4 the
// script ended while the program still waited for input, 5 the wall-clock bound
// (KOVAL_TIMEOUT seconds) ran out.
std::unique_ptr<FrontEnd> make_headless_front_end(const std::string& script_path,
                                                  const std::string& dump_dir);

}  // namespace pc
