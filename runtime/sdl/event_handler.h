#pragma once
// Turns each SDL event into the game's input and lifecycle events. The window loop calls
// handle() for every event it polls; tests call it with events they make.
#include <SDL.h>

#include "runtime/core/runtime.h"
#include "runtime/sdl/app_events.h"
#include "runtime/sdl/pointer_input.h"
#include "runtime/sdl/viewport.h"

namespace rt::sdl {

class EventHandler {
 public:
  // `window` is the window's size in the units of its mouse coordinates.
  EventHandler(Runtime& runtime, Lifecycle& lifecycle, AdLayer ads, Size window);

  void handle(const SDL_Event& e);

  // The stage in the window as it stands now (the game may switch stretching at start-up).
  Viewport viewport() const { return {window_, {stage_.width(), stage_.height()}, stage_.stretchToScreen()}; }
  AppEvents& app() { return app_; }
  const PointerInput& pointer() const { return pointer_; }
  // Whether the clips' captions show: F2, the developer's key, turns them on and off.
  bool captionsShown() const { return captions_; }
  void showCaptions(bool on) { captions_ = on; }

 private:
  void windowEvent(const SDL_WindowEvent& e);
  Point fromWindow(double x, double y) const { return viewport().toStage(x, y); }
  Point fromFinger(const SDL_TouchFingerEvent& e) const { return fromWindow(e.x * window_.w, e.y * window_.h); }

  Stage& stage_;
  Size window_;
  AppEvents app_;
  PointerInput pointer_;
  bool captions_ = false;
};

}  // namespace rt::sdl
