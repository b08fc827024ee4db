#pragma once
#include <SDL2/SDL.h>

#include <optional>

#include "platform/keyboard.h"

namespace pc {

// The PC keystroke for a key press in the window, for the keys that do not come as
// text input: function keys, cursor keys, Enter, Esc, Backspace, Tab, Alt+letters and
// Ctrl+letters. Printable characters come through SDL text input instead.
std::optional<KeyStroke> sdl_key_to_pc(SDL_Keycode key, Uint16 mods);

}  // namespace pc
