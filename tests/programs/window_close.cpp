// Closes its own window, as a user would with the window's close button, in text mode
// and on the graphics screen: each time the program must receive Alt+X, its way out.
// Prints what it received; exits 0 when both closes arrived as Alt+X, 1 otherwise,
// 3 when this build has no window front end to ask.
#include <cstdio>

#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/gtext.h"
#include "graphics_from_dist.h"
#include "platform/console.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/gfx/graphics.h"
#include "platform/process.h"

#if __has_include(<SDL2/SDL.h>)
#include <SDL2/SDL.h>
#define HAVE_SDL 1
#endif

namespace {

// The window's close button, then the key the program reads for it.
bool close_gives_alt_x(const char* where) {
#ifdef HAVE_SDL
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  if (SDL_PushEvent(&quit) < 0) {
    std::printf("%s: cannot post the close: %s\n", where, SDL_GetError());
    return false;
  }
#endif
  const int first = pc::readkey();
  const int second = first == 0 ? pc::readkey() : -1;
  std::printf("%s: %d %d\n", where, first, second);
  return first == 0 && second == 45;  // Alt+X: extended key, scan code 45
}

}  // namespace

int main(int argc, char** argv) {
#ifndef HAVE_SDL
  (void)argc;
  (void)argv;
  std::puts("built without the window front end");
  return 3;
#else
  pc::platform_start(argc, argv);
  pc::console_init();
  pc::write("Closing the window in text mode");
  bool ok = close_gives_alt_x("text");
  graphics_on_from_dist();
  pc::gfx::set_color(14);
  pc::gfx::line(0, 0, graphics_max_x, graphics_max_y);
  gtext_goto(1, 25);
  pc::write(" Esc Back");
  ok = close_gives_alt_x("graphics") && ok;
  graphics_off();
  std::fflush(stdout);
  pc::exit_program(ok ? 0 : 1);
#endif
}
