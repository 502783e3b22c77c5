#pragma once
// The application's side of the window: focus and the system's background and foreground
// become the lifecycle's deactivation and activation, device keys go to the game, and closing
// the window quits through the lifecycle so that the game saves first.
#include <SDL.h>

#include "runtime/services/lifecycle.h"

namespace rt::sdl {

class AppEvents {
 public:
  explicit AppEvents(Lifecycle& lifecycle) : lifecycle_(lifecycle) {}

  // The invocation of the application, once.
  void invoked();
  // Delivered once per change: losing focus twice deactivates once, and once the app is
  // quitting (which deactivates by itself) focus changes deliver nothing.
  void focusLost();
  void focusGained();
  // A key going down; repeats of a held key are not new presses.
  void keyDown(SDL_Keycode key, bool repeat);
  void quit();

 private:
  Lifecycle& lifecycle_;
  bool invoked_ = false;
  bool active_ = false;  // not yet activated: the window's first focus is the first activation
  bool quitting_ = false;
};

}  // namespace rt::sdl
