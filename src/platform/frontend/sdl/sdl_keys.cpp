/*
 * Translates SDL keyboard and mouse events into the keystrokes and button bits the rest of the
 * program uses. Both public functions work only from their arguments and keep no state, so the
 * caller holds the button mask between events.
 */
#include "platform/frontend/sdl/sdl_keys.h"

#include "platform/mouse.h"

namespace pc {

std::optional<KeyStroke> sdl_key_to_pc(SDL_Keycode key, Uint16 mods) {
  const bool shift = mods & KMOD_SHIFT, alt = mods & KMOD_ALT, ctrl = mods & KMOD_CTRL;
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    // SDL numbers F1 to F10 consecutively, and the scan codes are treated the same way: Shift+F3
    // gives n = 2 and ShiftF1 + 2. Alt and Ctrl make no difference here.
    int n = key - SDLK_F1;
    return KeyStroke{0, static_cast<uint8_t>((shift ? scan::ShiftF1 : scan::F1) + n)};
  }
  // A first value of 0 marks a key without a character, told apart by its scan code alone.
  // Modifiers are ignored in this switch, so Shift+Tab equals Tab.
  switch (key) {
    case SDLK_UP: return KeyStroke{0, scan::Up};
    case SDLK_DOWN: return KeyStroke{0, scan::Down};
    case SDLK_LEFT: return KeyStroke{0, scan::Left};
    case SDLK_RIGHT: return KeyStroke{0, scan::Right};
    case SDLK_PAGEUP: return KeyStroke{0, scan::PgUp};
    case SDLK_PAGEDOWN: return KeyStroke{0, scan::PgDn};
    case SDLK_HOME: return KeyStroke{0, scan::Home};
    case SDLK_END: return KeyStroke{0, scan::End};
    case SDLK_INSERT: return KeyStroke{0, scan::Ins};
    case SDLK_DELETE: return KeyStroke{0, scan::Del};
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyStroke{13, scan::Enter};
    case SDLK_ESCAPE: return KeyStroke{27, scan::Esc};
    case SDLK_BACKSPACE: return KeyStroke{8, scan::Backspace};
    case SDLK_TAB: return KeyStroke{9, scan::Tab};
    default: break;
  }
  if (key >= SDLK_a && key <= SDLK_z) {
    char letter = static_cast<char>('A' + (key - SDLK_a));
    // Alt is tested first and so wins over Ctrl when both are held. Ctrl gives the control
    // character, for example Ctrl+C is 'c' - 'a' + 1 = 3. A plain letter falls through to nullopt;
    // returning it here as well would enter it twice.
    if (alt) return KeyStroke{0, alt_letter_scan(letter)};
    if (ctrl) return KeyStroke{static_cast<uint8_t>(key - SDLK_a + 1), alt_letter_scan(letter)};
  }
  return std::nullopt;
}

namespace {

// Other buttons map to 0, which leaves the mask unchanged in both the press and the release case.
int driver_button(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return mouse::kLeftButton;
    case SDL_BUTTON_RIGHT: return mouse::kRightButton;
    case SDL_BUTTON_MIDDLE: return mouse::kMiddleButton;
    default: return 0;
  }
}

}  // namespace

int sdl_buttons_after(const SDL_Event& ev, int before) {
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN: return before | driver_button(ev.button.button);
    case SDL_MOUSEBUTTONUP: return before & ~driver_button(ev.button.button);
    // Motion carries the full button state, so the mask is rebuilt rather than adjusted, which
    // also corrects a press or release missed earlier.
    case SDL_MOUSEMOTION: {
      int buttons = 0;
      if (ev.motion.state & SDL_BUTTON_LMASK) buttons |= mouse::kLeftButton;
      if (ev.motion.state & SDL_BUTTON_RMASK) buttons |= mouse::kRightButton;
      if (ev.motion.state & SDL_BUTTON_MMASK) buttons |= mouse::kMiddleButton;
      return buttons;
    }
    default: return before;
  }
}

}  // namespace pc
