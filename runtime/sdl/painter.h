#pragma once
// The greybox drawing of the stage: every visible clip as its area, coloured by its kind or by
// the look its art gives it, its picture where the art has one, text fields with their text,
// glows as bright bands, masks cutting their subtree, and the stand-in advertisements on top.
// For whoever debugs the art, captions can be switched on: each clip's instance name and where
// its timeline stands. The window and the screenshots draw with this one painter.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/stage.h"
#include "runtime/sdl/ad_layer.h"
#include "runtime/sdl/image_cache.h"
#include "runtime/sdl/text_cache.h"
#include "runtime/sdl/viewport.h"

namespace rt {
class ClipNode;
}

namespace rt::sdl {

class Painter {
 public:
  Painter(SDL_Renderer* renderer, const ArtLibrary& art, const std::string& fontPath);

  // Why texts cannot be drawn; empty when the font opened.
  const std::string& fontError() const { return texts_.error(); }

  // The developer's captions over every clip; off unless switched on.
  void setCaptions(bool on) { captions_ = on; }
  bool captions() const { return captions_; }

  // Draws the whole picture in stage coordinates scaled by the viewport; the caller presents it.
  void paint(const Stage& stage, const AdPicture& ads, const Viewport& viewport);

 private:
  void drawClip(const ClipNode& clip, double parentX, double parentY);
  void drawContent(const ClipNode& clip, double x, double y);
  void setClip(std::optional<SDL_Rect> r);  // in stage coordinates; none: the whole target
  void drawBody(const ClipNode& clip, const SDL_FRect& area);
  void drawTextField(const ClipNode& clip, const SDL_FRect& area);
  void drawGlow(const Glow& glow, const SDL_FRect& area);
  void drawAds(const AdPicture& ads, Size stage);

  void fill(const SDL_FRect& r, SDL_Color c);
  void frame(const SDL_FRect& r, SDL_Color c, float thickness);
  // Draws a text with its top left at (x, y), cut to the room (width, height) when one is given.
  void text(std::string_view s, int pixelSize, SDL_Color c, float x, float y, std::optional<SDL_FPoint> room,
            int wrapWidth = 0);
  void centredText(std::string_view s, int pixelSize, SDL_Color c, const SDL_FRect& box, int wrapWidth = 0);

  SDL_Renderer* renderer_;
  TextCache texts_;
  ImageCache images_;
  std::optional<SDL_Rect> clip_;
  bool captions_ = false;
};

}  // namespace rt::sdl
