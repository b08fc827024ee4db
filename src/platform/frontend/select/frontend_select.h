#pragma once

namespace pc {

// Sets up the virtual PC for a program: arguments, text screen and console, the front
// end chosen by KOVAL_FRONTEND (sdl, terminal, headless; by default a window when a
// display can be opened, else the terminal; a KOVAL_SCRIPT alone means headless), the
// mouse driver. Stops with a message when no front end can run.
void platform_start(int argc, char** argv);

}  // namespace pc
