/*
 * Owns the window, its renderer and one streaming texture, and shows composed frames through them.
 * A full present uploads the frame, scales it into the fitted rectangle and records that the
 * window holds a picture; a partial present builds on that record and falls back to the full one
 * when it can't. The texture's size is remembered so that it is rebuilt only when the frame size
 * changes.
 */
#include "platform/frontend/sdl/sdl_screen.h"

#include <SDL2/SDL.h>

namespace pc {

SdlScreen::~SdlScreen() { close(); }

bool SdlScreen::open(const char* title, int width, int height) {
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  // Also true when the window itself failed; close() then frees whatever was made.
  if (renderer_ == nullptr) {
    close();
    return false;
  }
  return true;
}

// The texture belongs to the renderer and the renderer to the window, so they go in that order.
// Clearing the pointers makes a second call, such as the destructor's, do nothing.
void SdlScreen::close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  tex_w_ = tex_h_ = 0;
  shown_ = false;
}

// Forgets the handles without calling SDL, so that the later close() in the destructor has nothing
// to destroy.
void SdlScreen::abandon() {
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  shown_ = false;
}

FitRect SdlScreen::picture_for(int frame_w, int frame_h) const {
  int ww = 0, wh = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &ww, &wh);
  return fit_frame(frame_w, frame_h, ww, wh);
}

void SdlScreen::window_to_output(int wx, int wy, int& ox, int& oy) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  // Window units and output pixels differ on scaled displays: with a 960-wide window and 1920
  // output pixels, wx = 100 becomes 200. The product is widened to avoid overflow, and a zero size
  // passes the position through unchanged.
  ox = ww > 0 && pw > 0 ? static_cast<int>(static_cast<long long>(wx) * pw / ww) : wx;
  oy = wh > 0 && ph > 0 ? static_cast<int>(static_cast<long long>(wy) * ph / wh) : wy;
}

void SdlScreen::present(const ComposedFrame& frame, ComposedFrame* read_back) {
  if (!renderer_ || frame.width <= 0 || frame.height <= 0) return;
  if (!texture_ || tex_w_ != frame.width || tex_h_ != frame.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 frame.width, frame.height);
    if (!texture_) return;
    tex_w_ = frame.width;
    tex_h_ = frame.height;
  }
  // The frame is 0x00RRGGBB: a format without alpha, so nothing is blended.
  SDL_UpdateTexture(texture_, nullptr, frame.rgb.data(), frame.width * 4);
  const FitRect fit = picture_for(frame.width, frame.height);
  // Whole-number scaling keeps pixels sharp with nearest sampling; other ratios are smoothed. It
  // is set on each call because a resize can change the fit.
  SDL_SetTextureScaleMode(texture_, fit.integral ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const SDL_Rect dest{fit.x, fit.y, fit.w, fit.h};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Clears the borders the fitted picture doesn't cover.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  // The pixels must be read before SDL_RenderPresent, after which the back buffer's contents are
  // no longer defined. On failure rgb is left empty although width and height are set.
  if (read_back) {
    SDL_GetRendererOutputSize(renderer_, &read_back->width, &read_back->height);
    read_back->rgb.assign(static_cast<size_t>(read_back->width) * read_back->height, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, read_back->rgb.data(),
                             read_back->width * 4) != 0)
      read_back->rgb.clear();
    for (uint32_t& p : read_back->rgb) p &= 0xFFFFFF;
  }
  SDL_RenderPresent(renderer_);
  shown_ = true;
}

void SdlScreen::present_part(const ComposedFrame& frame, int x, int y, int w, int h) {
  // Only a software renderer keeps what it drew last; anything else draws in full.
  SDL_RendererInfo info{};
  const bool keeps_picture =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (!shown_ || !keeps_picture || tex_w_ != frame.width || tex_h_ != frame.height) {
    present(frame);
    return;
  }
  const SDL_Rect part{x, y, w, h};
  // The pointer starts at the part's first pixel, while the pitch stays that of a whole frame row,
  // so each step lands on the next row of the part.
  SDL_UpdateTexture(texture_, &part, &frame.rgb[static_cast<size_t>(y) * frame.width + x],
                    frame.width * 4);
  const FitRect fit = picture_for(frame.width, frame.height);
  // The part's place in the window, a pixel wider on each side for the scaling's
  // rounding; the clip keeps the rest of the window as it is.
  const int x1 = fit.x + x * fit.w / frame.width - 1, y1 = fit.y + y * fit.h / frame.height - 1;
  // Far edges round up where near edges round down. With a 640-wide frame shown 960 wide at fit.x
  // = 0, x = 8 and w = 8 give x1 = 11 and x2 = 25, around the exact span 12 to 24.
  const int x2 = fit.x + ((x + w) * fit.w + frame.width - 1) / frame.width + 1;
  const int y2 = fit.y + ((y + h) * fit.h + frame.height - 1) / frame.height + 1;
  const SDL_Rect clip{x1, y1, x2 - x1, y2 - y1};
  const SDL_Rect dest{fit.x, fit.y, fit.w, fit.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  // The whole texture is drawn to the same destination as in a full present, so the scaled pixels
  // line up with those already there.
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  // Left in place, the clip would confine the next full present's copy to this part.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace pc
