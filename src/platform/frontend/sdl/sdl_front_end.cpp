#include "platform/frontend/sdl/sdl_front_end.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <string>

#include "platform/cp437.h"
#include "platform/framebuffer.h"
#include "platform/frontend/common/display_fit.h"
#include "platform/frontend/common/frame_compose.h"
#include "platform/frontend/common/held_signals.h"
#include "platform/frontend/common/idle_pacer.h"
#include "platform/frontend/common/mouse_feed.h"
#include "platform/frontend/sdl/sdl_keys.h"
#include "platform/frontend/sdl/sdl_screen.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/screen.h"

namespace pc {
namespace {

constexpr uint32_t kBlinkMs = 266;      // the VGA cursor blinks about twice a second
constexpr uint32_t kFrameMs = 16;       // at most one redraw a display frame
// SDL's wait goes on through a signal; a held signal is seen at most this late.
constexpr int64_t kSignalCheckMs = 100;
// A 4:3 window that fits a 1080-line desktop with room to spare.
constexpr int kInitialWidth = 960, kInitialHeight = 720;

// Set when the connection to the display broke: nothing may touch the window again.
std::atomic<bool> g_display_lost{false};

// Xlib ends the process itself when the connection to the X server breaks, and the
// window's clean-up then waits for ever on the dead connection. Ours leaves through
// the program's own exit instead, as a closed window does, with the window left alone.
extern "C" int on_display_lost(void*) {
  g_display_lost = true;
  close_requested();
}

// An error the server reports about a request of the window's library (an event sent
// to a window already gone as the window closes) is no reason to end the program;
// Xlib's own handler would end it at once, in the middle of whatever it was doing.
extern "C" int on_x_request_error(void*, void*) { return 0; }

// The library the window's X driver loaded; asked by name so that this program does
// not link it itself. Null when the window is not on X.
void* g_xlib = nullptr;

void ignore_x_request_errors() {
  if (g_xlib == nullptr) return;
  using ErrorHandler = int (*)(void*, void*);
  using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
  auto set = reinterpret_cast<SetErrorHandler>(SDL_LoadFunction(g_xlib, "XSetErrorHandler"));
  if (set != nullptr) set(on_x_request_error);
}

void watch_x_connection() {
  g_xlib = SDL_LoadObject("libX11.so.6");
  if (g_xlib == nullptr) return;
  using IoHandler = int (*)(void*);
  using SetIoHandler = IoHandler (*)(IoHandler);
  auto set = reinterpret_cast<SetIoHandler>(SDL_LoadFunction(g_xlib, "XSetIOErrorHandler"));
  if (set != nullptr) set(on_display_lost);
  ignore_x_request_errors();
}

// SDL falls back to drivers that show nothing (no window anywhere) when no display
// answers; they count only when asked for by name, as tests do.
bool draws_nowhere(const char* driver) {
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0;
}

bool asked_for(const char* driver) {
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted != nullptr && std::strstr(wanted, driver) != nullptr;
}

std::string executable_folder() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, static_cast<size_t>(n));
  auto slash = p.rfind('/');
  return slash == std::string::npos ? "." : p.substr(0, slash);
}

class SdlFrontEnd final : public FrontEnd {
 public:
  bool open(std::string& why_not) {
    const std::string folder = executable_folder();
    if (!load_text_font(folder, font_) && !load_text_font(".", font_)) {
      why_not = "the text font 16X8.FON is neither in " + folder + " nor in the current directory";
      return false;
    }
    // Signals are ours: they end the program from any wait (held_signals.h), where
    // SDL would only post a close that a screen might not read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The picture is scaled in memory: where OpenGL runs in software, its pipeline
    // costs a noticeable share of a core for every cursor blink.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
      why_not = std::string("no display to open a window on (") + SDL_GetError() + ")";
      return false;
    }
    sdl_started_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || (draws_nowhere(driver) && !asked_for(driver))) {
      why_not = std::string("no display answers (the window would go to SDL's '") +
                (driver ? driver : "?") + "' driver, which shows nothing)";
      return fail();
    }
    if (std::strcmp(driver, "x11") == 0) watch_x_connection();
    if (!screen_.open("KOVAL", kInitialWidth, kInitialHeight)) {
      why_not = std::string("the window could not be made (") + SDL_GetError() + ")";
      return fail();
    }
    SDL_ShowCursor(SDL_DISABLE);  // the driver's pointer is drawn instead
    SDL_StartTextInput();
    start_ = SDL_GetTicks64();
    hold_ending_signals();
    return true;
  }

  ~SdlFrontEnd() override { shutdown(); }

  bool has_mouse() const override { return true; }
  uint64_t now_ms() override { return SDL_GetTicks64() - start_; }

  // The process ends next: the window goes at once, and on X the rest is left to the
  // end of the process. SDL's own clean-up puts Xlib's error handler back before it
  // reads the server's last replies, and an error among them (an event SDL sent to a
  // window already gone) would end the program with a failure at its normal exit.
  void shutdown() override { close_sdl(g_xlib == nullptr); }

 private:
  void close_sdl(bool quit) {
    release_ending_signals();
    // Marked first: an end of the process inside the clean-up must not start it again.
    if (!sdl_started_) return;
    sdl_started_ = false;
    // On a broken display connection every call would wait on it for ever.
    if (g_display_lost) {
      screen_.abandon();
      return;
    }
    ignore_x_request_errors();  // SDL may have put back a handler of its own
    screen_.close();
    if (quit) SDL_Quit();
  }

 public:

  void pump(int64_t wait_ms) override {
    if (!screen_.is_open() || g_display_lost) return;
    end_if_signalled();
    const uint64_t start = now_ms();
    wait_ms = pacer_.wait_ms(wait_ms, now_us(), !(what_is_shown() == shown_at_end_));
    // Events held back by the last pump go first; they are this pump's input.
    bool delivered = mouse_.deliver(now_ms());
    if (!delivered) delivered = drain();
    for (;;) {
      present_if_needed();
      if (delivered) break;
      int64_t left = wait_ms < 0 ? INT32_MAX : wait_ms - static_cast<int64_t>(now_ms() - start);
      if (left <= 0) break;
      // Sleep until an event, the next cursor blink (when a cursor blinks) or the end of
      // the wait.
      if (blinking()) left = std::min<int64_t>(left, kBlinkMs - static_cast<int64_t>(now_ms() % kBlinkMs));
      // A held release goes when its time is up, even with no event to wake us.
      if (const int64_t hold = mouse_.until_release(now_ms()); hold >= 0) {
        if (hold == 0) {
          delivered = mouse_.deliver(now_ms());
          continue;
        }
        left = std::min(left, hold);
      }
      SDL_Event ev;
      const bool got =
          SDL_WaitEventTimeout(&ev, static_cast<int>(std::min(left, kSignalCheckMs)));
      end_if_signalled();
      if (got) {
        delivered = handle(ev);
        delivered = drain() || delivered;
      }
    }
    pacer_.finished(now_us(), delivered);
    shown_at_end_ = what_is_shown();
  }

 private:
  bool fail() {
    close_sdl(true);  // the program goes on without a window
    return false;
  }

  // Handles every waiting event; true when the program got input from them.
  bool drain() {
    bool delivered = false;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) delivered = handle(ev) || delivered;
    return mouse_.deliver(now_ms()) || delivered;
  }

  uint64_t now_us() const {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  }

  // What the program shows, to tell whether it drew between two pumps.
  struct Shown {
    uint64_t screen = 0, graphics = 0, pointer = 0;
    bool graphics_on = false;
    bool operator==(const Shown&) const = default;
  };
  static Shown what_is_shown() {
    return Shown{screen_generation(), framebuffer().generation, mouse::pointer_generation(),
                 framebuffer().active};
  }

  bool blinking() const { return !framebuffer().active && text_cursor_shown(); }

  // Returns true when the event gave the program input.
  bool handle(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT:
        // Closing the window leaves the program from wherever it is, by its own exit.
        close_requested();
      case SDL_KEYDOWN: {
        SDL_Keycode k = ev.key.keysym.sym;
        Uint16 mods = ev.key.keysym.mod;
        alt_held_ = mods & KMOD_ALT;
        if (k == SDLK_F11 || (k == SDLK_RETURN && (mods & KMOD_ALT))) {
          fullscreen_ = !fullscreen_;
          SDL_SetWindowFullscreen(screen_.window(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
          dirty_ = true;
          return false;
        }
        if (auto pk = sdl_key_to_pc(k, mods)) {
          key_push(*pk);
          return true;
        }
        return false;
      }
      case SDL_KEYUP:
        alt_held_ = ev.key.keysym.mod & KMOD_ALT;
        return false;
      case SDL_TEXTINPUT: {
        if (alt_held_) return false;  // Alt+x also sends the text 'x'
        auto bytes = utf8_to_cp437(ev.text.text);
        if (!bytes) return false;
        for (unsigned char c : *bytes)
          if (c >= 32) key_push(key_for_char(c));
        return !bytes->empty();
      }
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int wx = ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x;
        int wy = ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y;
        int x, y;
        if (!to_driver(wx, wy, x, y)) {
          // Outside the picture still counts for the buttons, or a release there is lost.
          buttons_ = sdl_buttons_after(ev, buttons_);
          return false;
        }
        buttons_ = sdl_buttons_after(ev, buttons_);
        mouse_.push(x, y, buttons_);
        return false;  // input once the feed delivers it
      }
      case SDL_WINDOWEVENT:
        dirty_ = true;
        return false;
      default:
        return false;
    }
  }

  // A window position in the driver's coordinates: the screen's pixels in graphics
  // mode, 8x8 pixels a cell of a 640x200 space in text mode.
  bool to_driver(int wx, int wy, int& x, int& y) const {
    const Framebuffer& fb = framebuffer();
    int ox, oy;
    screen_.window_to_output(wx, wy, ox, oy);
    if (fb.active)
      return output_to_space(screen_.picture_for(fb.width, fb.height), ox, oy, fb.width, fb.height,
                             x, y);
    const FitRect text = screen_.picture_for(kScreenColumns * kTextCellWidth,
                                             kScreenRows * kTextCellHeight);
    if (!output_to_space(text, ox, oy, kScreenColumns, kScreenRows, x, y)) return false;
    x *= 8;
    y *= 8;
    return true;
  }

  void present_if_needed() {
    const bool graphics = framebuffer().active;
    const bool blink = (now_ms() / kBlinkMs) % 2 == 0;
    const uint64_t gen = graphics ? framebuffer().generation : screen_generation();
    const bool changed = dirty_ || gen != shown_generation_ || graphics != shown_graphics_ ||
                         mouse::pointer_generation() != shown_pointer_;
    const bool blinked = !graphics && text_cursor_shown() && blink != shown_blink_;
    if (!changed && !blinked) return;
    if (now_ms() - last_present_ < kFrameMs && !dirty_) {
      SDL_Delay(static_cast<Uint32>(kFrameMs - (now_ms() - last_present_)));
    }
    int col = 0, row = 0;
    if (!changed && compose_cursor_cell(font_, blink, frame_, col, row)) {
      // Only the cursor's cell differs from what the window shows.
      screen_.present_part(frame_, col * kTextCellWidth, row * kTextCellHeight, kTextCellWidth,
                           kTextCellHeight);
    } else {
      if (graphics) compose_graphics(frame_);
      else compose_text(font_, blink, frame_);
      screen_.present(frame_);
    }
    shown_generation_ = gen;
    shown_graphics_ = graphics;
    shown_pointer_ = mouse::pointer_generation();
    shown_blink_ = blink;
    dirty_ = false;
    last_present_ = now_ms();
  }

  TextFont font_;
  SdlScreen screen_;
  bool sdl_started_ = false;
  ComposedFrame frame_;
  uint64_t start_ = 0, last_present_ = 0;
  uint64_t shown_generation_ = 0, shown_pointer_ = 0;
  bool shown_graphics_ = false, shown_blink_ = false, dirty_ = true;
  bool alt_held_ = false, fullscreen_ = false;
  int buttons_ = 0;  // the driver's buttons down, as the events so far left them
  MouseFeed mouse_;
  IdlePacer pacer_;
  Shown shown_at_end_;
};

}  // namespace

std::unique_ptr<FrontEnd> make_sdl_front_end(std::string* why_not) {
  auto fe = std::make_unique<SdlFrontEnd>();
  std::string reason;
  if (!fe->open(reason)) {
    if (why_not) *why_not = reason;
    return nullptr;
  }
  return fe;
}

}  // namespace pc
