#pragma once
#include <SDL2/SDL.h>

#include <optional>

#include "platform/keyboard.h"

namespace pc {

// The PC keystroke for a key press in the window, for the keys that do not come as
// text input: function keys, cursor keys, Enter, Esc, Backspace, Tab, Alt+letters and
// Ctrl+letters. Printable characters come through SDL text input instead.
std::optional<KeyStroke> sdl_key_to_pc(SDL_Keycode key, Uint16 mods);

// The mouse driver's buttons (mouse::kLeftButton...) down after a mouse event, given
// those down before it. Taken from the event itself: SDL's current state already holds
// the events still queued, so a quick click would read as no press at all.
int sdl_buttons_after(const SDL_Event& ev, int before);

}  // namespace pc
