// The window's mouse buttons as the driver sees them, taken event by event.
#if __has_include(<SDL2/SDL.h>)
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/frontend/sdl/sdl_keys.h"
#include "platform/mouse.h"

namespace {

using pc::mouse::kLeftButton;
using pc::mouse::kMiddleButton;
using pc::mouse::kRightButton;

// Zeroing the event first leaves the fields not set here at 0; the state is derived from the type
// so that the two agree.
SDL_Event button_event(Uint32 type, Uint8 button) {
  SDL_Event ev{};
  ev.type = type;
  ev.button.button = button;
  ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  return ev;
}

// Motion carries a mask of all the buttons held, where a button event names a single button.
SDL_Event motion_event(Uint32 state) {
  SDL_Event ev{};
  ev.type = SDL_MOUSEMOTION;
  ev.motion.state = state;
  return ev;
}

// Button events add or remove one bit of the previous mask and keep the rest. Motion replaces the
// mask: with right held before and an empty motion state the result is 0, so a release that was
// never reported is caught up.
TEST(SdlMouseButtons, EachEventChangesOnlyItsOwnButton) {
  struct Case {
    const char* what;
    SDL_Event ev;
    // Masks of held buttons, so several can be set at once.
    int before, after;
  };
  const Case cases[] = {
      {"left down", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), 0, kLeftButton},
      {"right down", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), 0, kRightButton},
      {"middle down", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), 0, kMiddleButton},
      {"right down, left held", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), kLeftButton,
       kLeftButton | kRightButton},
      {"left up, right held", button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
       kLeftButton | kRightButton, kRightButton},
      {"left up", button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), kLeftButton, 0},
      {"an extra button changes nothing", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1),
       kLeftButton, kLeftButton},
      {"motion with left and middle", motion_event(SDL_BUTTON_LMASK | SDL_BUTTON_MMASK), 0,
       kLeftButton | kMiddleButton},
      {"motion with none", motion_event(0), kRightButton, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pc::sdl_buttons_after(c.ev, c.before), c.after) << c.what;
}

}  // namespace
#endif
