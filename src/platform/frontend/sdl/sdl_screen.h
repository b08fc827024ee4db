#pragma once
#include "platform/frontend/common/display_fit.h"
#include "platform/frontend/common/frame_compose.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace pc {

// The window and the way a composed frame gets into it: the frame goes up as a
// texture and is drawn into the window's 4:3 picture (display_fit.h), black around.
class SdlScreen {
 public:
  SdlScreen() = default;
  ~SdlScreen();
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  // Opens a resizable window; SDL's video part must be started. False when the window
  // or its renderer cannot be made.
  bool open(const char* title, int width, int height);
  void close();
  // Forgets the window without a call to the display (its connection is gone).
  void abandon();
  bool is_open() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }

  // Shows the frame; with read_back, first copies the window's pixels as drawn into it.
  void present(const ComposedFrame& frame, ComposedFrame* read_back = nullptr);
  // Shows a frame that differs from the one shown last only inside the given rectangle
  // (frame pixels): only that part is scaled and drawn again.
  void present_part(const ComposedFrame& frame, int x, int y, int w, int h);
  // Where a frame of this size goes in the window as it is now.
  FitRect picture_for(int frame_w, int frame_h) const;
  // A window position (as mouse events give it) in the renderer's pixels, which
  // differ on a high-density display.
  void window_to_output(int wx, int wy, int& ox, int& oy) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int tex_w_ = 0, tex_h_ = 0;
  bool shown_ = false;  // the window holds the texture's picture
};

}  // namespace pc
