// Terminal input: any run of characters, key codes and mouse reports decodes to PC
// keystrokes and driver events without reading past the burst or leaving a button
// held outside the screen.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/frontend/terminal/terminal_keys.h"
#include "platform/frontend/terminal/terminal_layout.h"
#include "platform/frontend/terminal/terminal_mouse.h"

namespace {

using pc::term::TerminalInput;

// Byte values that introduce something other than a character.
constexpr uint8_t kKeyCodeTag = 0xFF;  // two bytes follow: a key code of the library
constexpr uint8_t kMouseTag = 0xFE;    // line, column and a four-byte button mask follow

uint32_t read_u32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pc::term::KeyDecoder decoder;
  decoder.define(600, *pc::term::keystroke_for_char('a'));  // as the session defines extras
  const pc::term::Layout layout = pc::term::layout_for(30, 100);
  pc::term::MouseTranslator mouse;
  std::vector<TerminalInput> burst;
  for (size_t i = 0; i < size;) {
    const uint8_t b = data[i];
    if (b == kKeyCodeTag && i + 2 < size) {
      burst.push_back(TerminalInput::code(data[i + 1] | data[i + 2] << 8));
      i += 3;
    } else if (b == kMouseTag && i + 6 < size) {
      const pc::term::MouseReport r =
          pc::term::mouse_report(static_cast<int8_t>(data[i + 1]), static_cast<int8_t>(data[i + 2]),
                                 read_u32(data + i + 3));
      for (const pc::term::DriverEvent& e : mouse.translate(r, layout, pc::term::DriverCell{8, 8})) {
        // Driver positions stay on the 640x200 text-mode screen.
        if (e.x < 0 || e.x > 639 || e.y < 0 || e.y > 199) std::abort();
      }
      i += 7;
    } else if (b >= 0xC0 && i + 1 < size) {
      // Two bytes as one character above the ASCII range, as UTF-8 gives them.
      burst.push_back(TerminalInput::ch(static_cast<char32_t>((b & 0x3F) << 8 | data[i + 1])));
      i += 2;
    } else {
      burst.push_back(TerminalInput::ch(b));
      ++i;
    }
  }
  // Each call of next() takes at least one item, so a burst cannot be left half read.
  size_t at = 0;
  while (at < burst.size()) {
    const size_t before = at;
    (void)decoder.next(burst, at);
    if (at <= before || at > burst.size()) std::abort();
  }
  (void)decoder.decode(burst);
  return 0;
}
