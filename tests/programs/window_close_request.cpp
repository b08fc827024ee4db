// Asks a window to close, as a window manager does when its close button is pressed:
// the WM_DELETE_WINDOW message of the window manager protocol. Usage:
// window_close_request WINDOW_ID (decimal, as xdotool prints it). Exits 0 when the
// message went out, 1 otherwise, 3 when built without X11.
#include <cstdio>
#include <cstdlib>

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_close_request WINDOW_ID\n");
    return 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display\n");
    return 1;
  }
  const Window window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = window;
  ev.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  const Status sent = XSendEvent(display, window, False, NoEventMask, &ev);
  XSync(display, False);
  XCloseDisplay(display);
  return sent != 0 ? 0 : 1;
}
#else
int main() {
  std::puts("built without X11");
  return 3;
}
#endif
