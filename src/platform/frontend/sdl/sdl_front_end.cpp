#include "platform/frontend/sdl/sdl_front_end.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/cp437.h"
#include "platform/framebuffer.h"
#include "platform/frontend/common/display_fit.h"
#include "platform/frontend/common/frame_compose.h"
#include "platform/frontend/sdl/sdl_keys.h"
#include "platform/frontend/sdl/sdl_screen.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"

namespace pc {
namespace {

constexpr uint32_t kBlinkMs = 266;      // the VGA cursor blinks about twice a second
constexpr uint32_t kFrameMs = 16;       // at most one redraw a display frame
// A 4:3 window that fits a 1080-line desktop with room to spare.
constexpr int kInitialWidth = 960, kInitialHeight = 720;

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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
      why_not = std::string("no display to open a window on (") + SDL_GetError() + ")";
      return false;
    }
    sdl_started_ = true;
    if (!screen_.open("KOVAL", kInitialWidth, kInitialHeight)) {
      why_not = std::string("the window could not be made (") + SDL_GetError() + ")";
      return fail();
    }
    SDL_ShowCursor(SDL_DISABLE);  // the driver's pointer is drawn instead
    SDL_StartTextInput();
    start_ = SDL_GetTicks64();
    return true;
  }

  ~SdlFrontEnd() override { shutdown(); }

  bool has_mouse() const override { return true; }
  uint64_t now_ms() override { return SDL_GetTicks64() - start_; }

  void shutdown() override {
    screen_.close();
    if (sdl_started_) SDL_Quit();
    sdl_started_ = false;
  }

  void pump(int64_t wait_ms) override {
    if (!screen_.is_open()) return;
    const uint64_t start = now_ms();
    bool delivered = drain();
    for (;;) {
      present_if_needed();
      if (delivered) return;
      int64_t left = wait_ms < 0 ? INT32_MAX : wait_ms - static_cast<int64_t>(now_ms() - start);
      if (left <= 0) return;
      // Sleep until an event, the next cursor blink or the end of the wait.
      int64_t until_blink = kBlinkMs - static_cast<int64_t>(now_ms() % kBlinkMs);
      SDL_Event ev;
      if (SDL_WaitEventTimeout(&ev, static_cast<int>(std::min(left, until_blink)))) {
        delivered = handle(ev);
        delivered = drain() || delivered;
      }
    }
  }

 private:
  bool fail() {
    shutdown();
    return false;
  }

  bool drain() {
    bool delivered = false;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) delivered = handle(ev) || delivered;
    return delivered;
  }

  // Returns true when the event gave the program input.
  bool handle(const SDL_Event& ev) {
    switch (ev.type) {
      case SDL_QUIT:
        // Closing the window leaves the program through its own exit path.
        key_push({0, alt_letter_scan('X')});
        return true;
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
        mouse::post_event(x, y, buttons_);
        return ev.type != SDL_MOUSEMOTION;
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
                         mouse::pointer_generation() != shown_pointer_ ||
                         (!graphics && text_cursor_shown() && blink != shown_blink_);
    if (!changed) return;
    if (now_ms() - last_present_ < kFrameMs && !dirty_) {
      SDL_Delay(static_cast<Uint32>(kFrameMs - (now_ms() - last_present_)));
    }
    if (graphics) compose_graphics(frame_);
    else compose_text(font_, blink, frame_);
    screen_.present(frame_);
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
