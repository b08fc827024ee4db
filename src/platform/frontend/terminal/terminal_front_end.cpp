#include "platform/frontend/terminal/terminal_front_end.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/frontend/terminal/terminal_frame.h"
#include "platform/frontend/terminal/terminal_graphics_view.h"
#include "platform/frontend/terminal/terminal_pacing.h"
#include "platform/frontend/terminal/terminal_renderer.h"
#include "platform/frontend/terminal/terminal_session.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/screen.h"

namespace pc {
namespace {

using namespace term;

// Frames go out at most this often (about the display rate); changes in between wait.
constexpr uint64_t kFrameIntervalMs = 16;
// Items read in one go at most, so that a flood of input cannot starve the screen.
constexpr int kMaxBurst = 256;
constexpr char32_t kCtrlC = 3;

// What was shown last, to know when the screen changed.
struct ShownState {
  uint64_t screen = 0, pointer = 0, graphics = 0;
  bool graphics_on = false;
  int mode = -1;
  bool operator==(const ShownState&) const = default;
};

class TerminalFrontEnd final : public FrontEnd {
 public:
  TerminalFrontEnd(std::unique_ptr<TerminalSession> session, PlotStyle plots)
      : session_(std::move(session)),
        renderer_(Renderer::detect_depth(), STDOUT_FILENO),
        graphics_(make_graphics_view(plots)),
        start_(std::chrono::steady_clock::now()),
        layout_(session_->layout()) {}

  ~TerminalFrontEnd() override { shutdown(); }

  bool has_mouse() const override { return session_->has_mouse(); }

  uint64_t now_ms() override {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start_)
                                     .count());
  }

  void shutdown() override {
    if (down_) return;
    down_ = true;
    if (pixels_shown_) graphics_->leave(STDOUT_FILENO);
    session_->restore();
  }

  void pump(int64_t wait_ms) override {
    if (down_) {
      // The terminal is gone; a wait cannot see input any more, but must not spin.
      if (wait_ms != 0) std::this_thread::sleep_for(std::chrono::milliseconds(kFrameIntervalMs));
      return;
    }
    if (!layout_.fits) wait_until_large_enough();
    const uint64_t start = now_ms();
    int64_t budget = wait_ms;
    if (wait_ms == 0) budget = pacer_.wait_ms(now_us());
    else pacer_.reset();
    bool delivered = false;
    for (;;) {
      if (session_->take_resumed()) on_resize();
      const int64_t until_show = show_if_due();
      const int64_t elapsed = static_cast<int64_t>(now_ms() - start);
      const int64_t left = budget < 0 ? -1 : std::max<int64_t>(0, budget - elapsed);
      int64_t timeout = left;
      if (until_show >= 0 && (timeout < 0 || until_show < timeout)) timeout = until_show;
      delivered = read_and_deliver(static_cast<int>(std::min<int64_t>(timeout, 1 << 30)));
      if (delivered || !layout_.fits || left == 0) break;
      if (budget >= 0 && static_cast<int64_t>(now_ms() - start) >= budget) break;
    }
    show_if_due();
    if (wait_ms == 0) pacer_.finished(now_us(), delivered);
  }

 private:
  uint64_t now_us() const {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now() - start_)
                                     .count());
  }

  // --- input ---------------------------------------------------------------------------

  // Reads what the terminal has (waiting up to timeout_ms for the first item) and
  // delivers it; true when a keystroke or mouse event went to the program.
  bool read_and_deliver(int timeout_ms) {
    auto ev = session_->read(timeout_ms);
    if (!ev) return false;
    bool delivered = false;
    std::vector<TerminalInput> keys;
    auto flush_keys = [&] {
      for (const KeyStroke& k : session_->decoder().decode(keys)) {
        key_push(k);
        delivered = true;
      }
      keys.clear();
    };
    for (int n = 1;; ++n) {
      switch (ev->kind) {
        case TerminalEvent::Kind::Key:
          keys.push_back(ev->key);
          break;
        case TerminalEvent::Kind::Mouse:
          flush_keys();
          delivered |= deliver_mouse(ev->mouse);
          break;
        case TerminalEvent::Kind::Resize:
          flush_keys();
          on_resize();
          break;
        case TerminalEvent::Kind::Nothing:
          break;
      }
      if (n == kMaxBurst || !(ev = session_->read(0))) break;
    }
    flush_keys();
    return delivered;
  }

  bool deliver_mouse(const MouseReport& r) {
    const auto events = translator_.translate(r, layout_, driver_cell());
    for (const DriverEvent& e : events) mouse::post_event(e.x, e.y, e.buttons);
    return !events.empty();
  }

  DriverCell driver_cell() const {
    const Framebuffer& fb = framebuffer();
    DriverCell cell = fb.active ? graphics_->driver_cell(fb) : DriverCell{};
    cell.width = std::max(1, cell.width);
    cell.height = std::max(1, cell.height);
    return cell;
  }

  void on_resize() {
    layout_ = session_->layout();
    renderer_.repaint_all();
    shown_ = ShownState{};
  }

  // The program cannot be used on a smaller terminal; it waits here, showing why, until
  // the terminal is made large enough (or Ctrl+C ends it).
  void wait_until_large_enough() {
    take_pixels_away();  // or the image would stand over the notice
    while (!layout_.fits) {
      renderer_.draw_too_small(layout_);
      auto ev = session_->read(-1);
      if (!ev) continue;
      if (ev->kind == TerminalEvent::Kind::Resize) {
        layout_ = session_->layout();
      } else if (ev->kind == TerminalEvent::Kind::Key &&
                 ev->key.kind == TerminalInput::Kind::Char && ev->key.value == kCtrlC) {
        exit_program(0);
      }
    }
    renderer_.repaint_all();
    shown_ = ShownState{};
  }

  // --- output --------------------------------------------------------------------------

  // Images stay where they are until taken off, and text does not always cover them:
  // the image goes and the next frame is drawn anew.
  void take_pixels_away() {
    if (!pixels_shown_) return;
    graphics_->leave(STDOUT_FILENO);
    renderer_.repaint_all();
    pixels_shown_ = false;
  }

  ShownState current_state() const {
    const Framebuffer& fb = framebuffer();
    return ShownState{screen_generation(), mouse::pointer_generation(), fb.generation, fb.active,
                      bios_video_mode()};
  }

  // Shows the screen if it changed and a frame is due; otherwise the milliseconds until
  // a pending change may be shown, or -1 when nothing is pending.
  int64_t show_if_due() {
    if (!layout_.fits) return -1;
    const ShownState now_state = current_state();
    if (now_state == shown_) return -1;
    const uint64_t now = now_ms();
    if (shown_once_ && now < last_show_ + kFrameIntervalMs)
      return static_cast<int64_t>(last_show_ + kFrameIntervalMs - now);
    show();
    shown_ = now_state;
    shown_once_ = true;
    last_show_ = now;
    return -1;
  }

  void show() {
    TerminalFrame frame;
    const Framebuffer& fb = framebuffer();
    if (fb.active) {
      graphics_->compose(fb, frame);
    } else {
      take_pixels_away();
      compose_text_frame(visible_page(), cursor_state(), bios_video_mode() == 7, frame);
    }
    const bool pointer_in_pixels = fb.active && graphics_->shows_pixels();
    if (mouse::pointer_visible() && !pointer_in_pixels) {
      int x = 0, y = 0;
      mouse::pointer_position(x, y);
      const DriverCell cell = driver_cell();
      overlay_pointer(frame, x / cell.width, y / cell.height);
    }
    renderer_.draw(frame, layout_);
    if (fb.active) {
      graphics_->after_draw(fb, layout_, STDOUT_FILENO);
      pixels_shown_ = graphics_->shows_pixels();
    }
  }

  std::unique_ptr<TerminalSession> session_;
  Renderer renderer_;
  std::unique_ptr<GraphicsView> graphics_;
  MouseTranslator translator_;
  PollPacer pacer_;
  std::chrono::steady_clock::time_point start_;
  Layout layout_;
  ShownState shown_;
  bool shown_once_ = false;
  bool pixels_shown_ = false;  // a pixel view's image is on the terminal
  uint64_t last_show_ = 0;
  bool down_ = false;
};

}  // namespace

std::unique_ptr<FrontEnd> make_terminal_front_end(std::string* why_not) {
  std::string reason;
  const PlotStyle plots = choose_plot_style();  // asks the terminal while input is ours
  auto session = TerminalSession::open(reason, mouse::enabled_by_setting());
  if (!session) {
    if (why_not) *why_not = reason;
    return nullptr;
  }
  return std::make_unique<TerminalFrontEnd>(std::move(session), plots);
}

}  // namespace pc
