/*
 * Picks the front end and starts the platform around it. The choice runs from an explicit setting
 * through a window to the terminal, and a front end that cannot start hands back null with its
 * reason. Front ends left out at build time keep the same function and answer the same way, so the
 * choice needs no build conditions of its own.
 */
#include "platform/frontend/select/frontend_select.h"

#include <unistd.h>

#include <string>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/frontend/headless/headless_front_end.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/setting_checks.h"
#include "platform/settings.h"
#ifdef KOVAL_HAVE_TERMINAL
#include "platform/frontend/terminal/terminal_front_end.h"
#endif
#ifdef KOVAL_HAVE_SDL
#include "platform/frontend/sdl/sdl_front_end.h"
#endif

namespace pc {
namespace {

std::unique_ptr<FrontEnd> make_headless() {
  auto script = setting("KOVAL_SCRIPT");
  if (!script) fatal_stop("KOVAL_FRONTEND=headless needs a key script in KOVAL_SCRIPT", 2);
  return make_headless_front_end(*script, setting_or("KOVAL_DUMP_DIR", "."));
}

std::unique_ptr<FrontEnd> make_terminal(std::string* why_not) {
#ifdef KOVAL_HAVE_TERMINAL
  return make_terminal_front_end(why_not);
#else
  if (why_not) *why_not = "this build has no terminal front end";
  return nullptr;
#endif
}

std::unique_ptr<FrontEnd> make_window(std::string* why_not = nullptr) {
#ifdef KOVAL_HAVE_SDL
  return make_sdl_front_end(why_not);
#else
  if (why_not) *why_not = "this build has no window front end";
  return nullptr;
#endif
}

std::unique_ptr<FrontEnd> choose() {
  // A value that matches none of the names below falls through to the automatic choice, just as an
  // empty one does.
  std::string which = setting_or("KOVAL_FRONTEND", setting("KOVAL_SCRIPT") ? "headless" : "");
  if (which == "headless") return make_headless();
  if (which == "terminal") {
    std::string why;
    auto fe = make_terminal(&why);
    // A front end asked for by name is not replaced by another; its own reason ends the program.
    if (!fe) fatal_stop("The terminal front end cannot run here: " + why + ".", 2);
    return fe;
  }
  if (which == "sdl") {
    std::string why;
    auto fe = make_window(&why);
    if (!fe) fatal_stop("The window front end cannot run here: " + why + ".", 2);
    return fe;
  }
  // A window that fails to open is passed over without its reason, so the last message explains
  // only the terminal's failure.
  if (setting("DISPLAY") || setting("WAYLAND_DISPLAY"))
    if (auto fe = make_window()) return fe;
  std::string why;
  if (auto fe = make_terminal(&why)) return fe;
  fatal_stop("No screen to run on (" + why +
                 "): start from a terminal or a desktop, or set KOVAL_FRONTEND=headless with KOVAL_SCRIPT.",
             2);
}

}  // namespace

void platform_start(int argc, char** argv) {
  set_arguments(argc, argv);
  check_settings();
  screen_init();
  console_init();
  set_front_end(choose());
  // Needs the front end installed by the line before, since that tells whether there is a mouse.
  mouse::init(front_end().has_mouse());
}

}  // namespace pc
