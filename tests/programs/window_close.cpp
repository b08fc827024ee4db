// Closes its own window, as a user would with the window's close button, in text mode
// or (with the argument "graphics") on the graphics screen. The close must end the
// program through the way out it named, from inside a wait for a key: it prints
// "closed in text" or "closed in graphics" and exits 0. A key read after the close
// means the close was ignored (exit 1); 3: this build has no window front end.
#include <cstdio>
#include <cstring>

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

const char* g_where = "text";

void leave_after_close() {
  std::printf("closed in %s\n", g_where);
  std::fflush(stdout);
  pc::exit_program(0);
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
  pc::set_close_action(leave_after_close);
  pc::console_init();
  if (argc > 1 && std::strcmp(argv[1], "graphics") == 0) {
    g_where = "graphics";
    graphics_on_from_dist();
    pc::gfx::set_color(14);
    pc::gfx::line(0, 0, graphics_max_x, graphics_max_y);
    gtext_goto(1, 25);
    pc::write(" Esc Back");
  } else {
    pc::write("Closing the window in text mode");
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  if (SDL_PushEvent(&quit) < 0) {
    std::printf("cannot post the close: %s\n", SDL_GetError());
    pc::exit_program(1);
  }
  const int key = pc::readkey();
  std::printf("the close was ignored: key %d read\n", key);
  pc::exit_program(1);
#endif
}
